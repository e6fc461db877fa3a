#pragma once

#include "service/service.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <memory>

namespace olk::service {

// The socket side: an event-driven HTTP/1.1 server (Boost.Beast on
// Boost.Asio; HTTPS when given a certificate). Two threads wait on every
// socket at once, so an idle or slow connection costs some memory and a
// descriptor, never a thread; the handlers run on a pool of their own and
// only ever see whole requests. It converts requests and replies for the
// service's router and writes one log line per request to standard error.
class HttpServer {
public:
    struct Limits {
        // The time a request's headers and body have in all, counted from
        // the connection's start or the previous reply: a client sending a
        // byte now and then gains nothing by it. It is also how long a
        // kept-alive connection may stay idle.
        std::chrono::milliseconds requestDeadline{15000};
        std::chrono::milliseconds tlsHandshakeDeadline{10000};
        // The time a client has to take a reply (or each part of a stream).
        std::chrono::milliseconds writeDeadline{30000};
        // Open connections in all (also held below the open-file limit) and
        // from one address; a trusted proxy's are counted in all only.
        std::size_t maxConnections = 8192;
        std::size_t maxConnectionsPerAddress = 128;
        std::size_t maxRequestsPerConnection = 1000;
        std::size_t headerLimit = 16 * 1024;
    };

    explicit HttpServer(Service& service);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Empty `error` when the certificate and key were taken (or none given).
    bool useTls(const QString& certFile, const QString& keyFile, QString* error);

    // Port 0 picks a free port; the port bound is returned, -1 on failure.
    int bind(const QString& host, int port);
    // Serves until stop(); call after bind(). Returns once every handler
    // under way has finished.
    bool run();
    // From any thread, also before run() has started.
    void stop();

    void setLogging(bool on);
    // How many requests are handled at once (each handler may wait for the
    // database); requests beyond wait for a free handler, their connections
    // holding no thread meanwhile.
    void setThreads(std::size_t threads);
    void setLimits(const Limits& limits);
    // Connections from these addresses come through a reverse proxy: the
    // client's address is the right-most one in X-Forwarded-For that is not
    // itself such a proxy. False (and nothing set) for a text that is not an
    // IP address.
    bool setTrustedProxies(const QStringList& addresses, QString* error);

    // Connections open now (for tests and benchmarks).
    std::size_t openConnections() const;

    // The sockets' side of the server, in http_server.cpp only.
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The client's address for a request that came from `peer`: with `peer` a
// trusted proxy, the right-most address of the X-Forwarded-For list (all its
// headers, in order, joined by commas) that is not a trusted proxy; `peer`
// itself otherwise, or when the list holds no such valid address.
std::string forwardedClientAddress(const std::string& peer, const std::string& forwardedFor,
                                   const std::vector<std::string>& trustedProxies);

}  // namespace olk::service
