// The service's sockets as the internet meets them: idle and trickling
// connections, many connections from one address, faulty requests, and a
// reverse proxy naming the client. Raw sockets on loopback; any 127.x
// address reaches the server, so each "address" is a real one.

#include "service/http_server.h"
#include "service_fixture.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QThread>
#include <thread>

namespace olk::service::testing {
namespace {

// A client connection from a chosen loopback address.
class RawClient {
public:
    RawClient(int port, const char* from = "127.0.0.1")
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected_ = fd_ >= 0 &&
                     ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     ::connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawClient()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }

    bool send(std::string_view bytes)
    {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    // What arrives until the server closes, or `ms` pass; `closed` says which.
    std::string read(int ms, bool* closed = nullptr)
    {
        std::string got;
        QDeadlineTimer deadline(ms);
        bool ended = false;
        while (!deadline.hasExpired()) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))) <=
                0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                ended = true;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        if (closed) {
            *closed = ended;
        }
        return got;
    }

    // One whole reply to a request sent with "Connection: close".
    std::string exchange(std::string_view request)
    {
        send(request);
        return read(5000);
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

int statusOf(const std::string& reply)
{
    // "HTTP/1.1 200 OK"
    return reply.size() > 12 ? std::atoi(reply.c_str() + 9) : 0;
}

std::string bodyOf(const std::string& reply)
{
    const auto end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}

class TransportTest : public ServiceBackend {
protected:
    void start(const HttpServer::Limits& limits, std::size_t threads = 4,
               const QStringList& proxies = {})
    {
        server = std::make_unique<HttpServer>(*service);
        server->setLogging(false);
        server->setLimits(limits);
        server->setThreads(threads);
        QString error;
        ASSERT_TRUE(server->setTrustedProxies(proxies, &error)) << error.toStdString();
        port = server->bind(QStringLiteral("127.0.0.1"), 0);
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server->run(); });
    }
    void TearDown() override
    {
        if (server) {
            server->stop();
            serving.join();
        }
        ServiceBackend::TearDown();
    }

    std::string ip(const char* from, const std::string& extraHeaders = {})
    {
        RawClient client(port, from);
        return bodyOf(client.exchange("GET /ip HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
                                      extraHeaders + "\r\n"));
    }

    std::unique_ptr<HttpServer> server;
    std::thread serving;
    int port = 0;
};

// Connections that send nothing, or a byte now and then, wait on the
// socket threads, not on the one handler thread: an ordinary request is
// answered beside them. A trickle does not buy time: the request's whole
// deadline ends it.
TEST_P(TransportTest, IdleAndTricklingConnectionsHoldNoThread)
{
    HttpServer::Limits limits;
    limits.requestDeadline = std::chrono::milliseconds(1500);
    start(limits, 1);

    std::vector<std::unique_ptr<RawClient>> idle;
    std::vector<std::unique_ptr<RawClient>> trickling;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(idle.back()->connected());
    }
    for (int i = 0; i < 10; ++i) {
        trickling.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(trickling.back()->send("POST /account HTTP/1.1\r\nHost: x\r\n"));
    }
    ASSERT_TRUE(waitFor([&] { return server->openConnections() == 50; }));

    httplib::Client client("127.0.0.1", port);
    const auto answer = client.Get("/ip");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "127.0.0.1");

    // A header byte every 200 ms for up to 10 s: the server closes each
    // trickling connection long before, at its deadline, unanswered.
    QDeadlineTimer giveUp(10000);
    std::vector<bool> closed(trickling.size(), false);
    while (!giveUp.hasExpired() && std::count(closed.begin(), closed.end(), false) > 0) {
        for (std::size_t i = 0; i < trickling.size(); ++i) {
            if (!closed[i]) {
                bool ended = false;
                const std::string got = trickling[i]->read(0, &ended);
                EXPECT_EQ(statusOf(got), 0) << got;
                closed[i] = ended || !trickling[i]->send("X");
            }
        }
        QThread::msleep(200);
    }
    EXPECT_EQ(std::count(closed.begin(), closed.end(), true), 10);
    // The idle ones end at the same deadline; nothing is left open.
    EXPECT_TRUE(waitFor([&] { return server->openConnections() == 0; }));
}

// One address may hold only so many connections, and all together only so
// many; beyond, a connection is closed at once and costs nobody a wait. A
// trusted proxy speaks for many clients and is held to the total only.
TEST_P(TransportTest, ConnectionsAreCappedByAddressAndInAll)
{
    HttpServer::Limits limits;
    limits.maxConnectionsPerAddress = 3;
    limits.maxConnections = 6;
    start(limits, 2, {QStringLiteral("127.0.0.9")});

    const auto open = [&](const char* from, int count) {
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<RawClient>(port, from));
        }
        return clients;
    };
    // A connection over a cap is closed at once, unanswered.
    const auto refused = [&](const char* from) {
        RawClient client(port, from);
        bool closed = false;
        const std::string got = client.read(3000, &closed);
        return closed && got.empty();
    };

    auto first = open("127.0.0.1", 3);
    ASSERT_TRUE(waitFor([&] { return server->openConnections() == 3; }));
    EXPECT_TRUE(refused("127.0.0.1"));
    EXPECT_EQ(ip("127.0.0.2"), "127.0.0.2");  // another address is served
    // Its connection is gone once the server has closed its side too.
    ASSERT_TRUE(waitFor([&] { return server->openConnections() == 3; }));

    const auto proxy = open("127.0.0.9", 3);
    ASSERT_TRUE(waitFor([&] { return server->openConnections() == 6; }));
    EXPECT_TRUE(refused("127.0.0.9"));
    // A connection that ends frees its place.
    first.pop_back();
    ASSERT_TRUE(waitFor([&] { return server->openConnections() == 5; }));
    EXPECT_EQ(ip("127.0.0.1"), "127.0.0.1");
}

// Requests that cannot be taken get the status that says why (and the
// connection closes); ranges, HEAD, encoded paths and 100-continue are
// answered as clients expect.
TEST_P(TransportTest, RequestsAreReadWholeOrRefusedWithTheirStatus)
{
    start({});
    const std::string close = "Host: x\r\nConnection: close\r\n";
    struct Case {
        std::string request;
        int status;
        std::string body;  // "*": any
    };
    const Case cases[] = {
        {"GET /ip HTTP/1.1\r\n" + close + "X-Big: " + std::string(20000, 'a') + "\r\n\r\n", 431,
         "*"},
        {"POST /account HTTP/1.1\r\n" + close + "Content-Length: 71680\r\n\r\n", 413, "*"},
        {"NOT HTTP AT ALL\r\n\r\n", 400, "*"},
        {"GET /ip HTTP/1.1\r\n" + close + "Content-Length: -5\r\n\r\n", 400, "*"},
        {"GET /%69p HTTP/1.1\r\n" + close + "\r\n", 200, "127.0.0.1"},
        {"GET http://x/ip?a=1 HTTP/1.1\r\n" + close + "\r\n", 200, "127.0.0.1"},
        {"HEAD /ip HTTP/1.1\r\n" + close + "\r\n", 200, ""},
        {"GET /ip HTTP/1.1\r\n" + close + "Range: bytes=0-2\r\n\r\n", 206, "127"},
        {"GET /ip HTTP/1.1\r\n" + close + "Range: bytes=-3\r\n\r\n", 206, "0.1"},
        {"GET /ip HTTP/1.1\r\n" + close + "Range: bytes=50-\r\n\r\n", 416, ""},
        {"GET /ip HTTP/1.1\r\n" + close + "Range: bytes=0-1,4-5\r\n\r\n", 200, "127.0.0.1"},
        {"GET /nothing HTTP/1.1\r\n" + close + "\r\n", 404, "*"},
    };
    for (const Case& c : cases) {
        RawClient client(port);
        const std::string reply = client.exchange(c.request);
        EXPECT_EQ(statusOf(reply), c.status) << c.request.substr(0, 60) << "\n" << reply;
        if (c.body != "*") {
            EXPECT_EQ(bodyOf(reply), c.body) << c.request.substr(0, 60);
        }
        EXPECT_NE(reply.find("X-Content-Type-Options: nosniff"), std::string::npos) << reply;
    }
    {
        RawClient head(port);
        const std::string reply = head.exchange("HEAD /ip HTTP/1.1\r\n" + close + "\r\n");
        EXPECT_NE(reply.find("Content-Length: 9"), std::string::npos) << reply;
    }

    // A client that sends its too-large body all the same reads the
    // refusal, not a reset halfway through its sending.
    RawClient eager(port);
    const std::string big(24 * 1024 * 1024, 'a');
    EXPECT_TRUE(eager.send("POST /account HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                           std::to_string(big.size()) + "\r\n\r\n" + big));
    EXPECT_EQ(statusOf(eager.read(5000)), 413);

    // A client that asks first is told to go on, then answered.
    RawClient asking(port);
    const std::string body = online::listFormBody({{"nick", QStringLiteral("Nobody")},
                                                   {"labeltevread", QStringLiteral("0")}})
                                 .toStdString();
    asking.send(
        "POST /account HTTP/1.1\r\nHost: x\r\nConnection: close\r\nExpect: 100-continue\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n");
    EXPECT_EQ(asking.read(1000).rfind("HTTP/1.1 100 Continue\r\n\r\n", 0), 0u);
    asking.send(body);
    EXPECT_EQ(statusOf(asking.read(5000)), 200);

    // Several requests on one connection, the last one closing it.
    RawClient kept(port);
    kept.send(
        "GET /ip HTTP/1.1\r\nHost: x\r\n\r\nGET /ip HTTP/1.1\r\nHost: x\r\n\r\n"
        "GET /ip HTTP/1.1\r\n" +
        close + "\r\n");
    bool closed = false;
    const std::string replies = kept.read(5000, &closed);
    EXPECT_TRUE(closed);
    int count = 0;
    for (auto at = replies.find("HTTP/1.1 200"); at != std::string::npos;
         at = replies.find("HTTP/1.1 200", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3);
}

TEST(ForwardedFor, TheClientIsTheRightMostAddressNoTrustedProxyAdded)
{
    const std::vector<std::string> trusted = {"10.0.0.1", "10.0.0.2"};
    struct Case {
        const char* peer;
        const char* forwarded;
        const char* client;
    };
    const Case cases[] = {
        {"10.0.0.1", "203.0.113.9", "203.0.113.9"},
        {"10.0.0.1", "1.2.3.4, 203.0.113.9", "203.0.113.9"},   // the client wrote 1.2.3.4
        {"10.0.0.1", "203.0.113.9, 10.0.0.2", "203.0.113.9"},  // through both proxies
        {"10.0.0.1", " 2001:db8::7 ", "2001:db8::7"},
        {"10.0.0.1", "::ffff:198.51.100.4", "198.51.100.4"},
        {"10.0.0.1", "", "10.0.0.1"},
        {"10.0.0.1", "10.0.0.2", "10.0.0.1"},
        {"10.0.0.1", "junk", "10.0.0.1"},
        {"10.0.0.1", "203.0.113.9, junk", "10.0.0.1"},  // a proxy of ours wrote no such thing
        {"10.0.0.1", "203.0.113.9,,", "203.0.113.9"},
        {"192.0.2.5", "203.0.113.9", "192.0.2.5"},  // not a proxy: its header says nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forwardedClientAddress(c.peer, c.forwarded, trusted), c.client)
            << c.peer << " / " << c.forwarded;
    }
}

// Over the socket: the proxy's header names the client, anyone else's is
// ignored; the rate limits then count the client.
TEST_P(TransportTest, ATrustedProxyNamesTheClient)
{
    start({}, 2, {QStringLiteral("127.0.0.1")});
    EXPECT_EQ(ip("127.0.0.1", "X-Forwarded-For: 203.0.113.9\r\n"), "203.0.113.9");
    EXPECT_EQ(ip("127.0.0.1", "X-Forwarded-For: 1.1.1.1\r\nX-Forwarded-For: 203.0.113.8\r\n"),
              "203.0.113.8");
    EXPECT_EQ(ip("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(ip("127.0.0.2", "X-Forwarded-For: 203.0.113.9\r\n"), "127.0.0.2");

    service->limiter().setRule(RateClass::Read, {1, 1e-6});
    EXPECT_EQ(ip("127.0.0.1", "X-Forwarded-For: 203.0.113.10\r\n"), "203.0.113.10");
    EXPECT_NE(ip("127.0.0.1", "X-Forwarded-For: 203.0.113.10\r\n"), "203.0.113.10");  // 429
    EXPECT_EQ(ip("127.0.0.1", "X-Forwarded-For: 203.0.113.11\r\n"), "203.0.113.11");

    QString error;
    EXPECT_FALSE(server->setTrustedProxies({QStringLiteral("nginx.local")}, &error));
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, TransportTest, ::testing::Values("sqlite"), backendName);

}  // namespace
}  // namespace olk::service::testing
