#include "service/http_server.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <sys/resource.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace olk::service {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using Clock = std::chrono::steady_clock;
// Each socket thread runs an io_context of its own and keeps the
// connections it was given: no strands, no waking of another thread, and
// streams typed on the context's own executor rather than a type-erased one.
using Executor = net::io_context::executor_type;
using TcpStream = beast::basic_stream<tcp, Executor, beast::unlimited_rate_policy>;
using TlsStream = beast::ssl_stream<TcpStream>;
using Socket = net::basic_stream_socket<tcp, Executor>;

namespace {

// Threads waiting on the sockets: they only parse and copy, so two keep a
// machine's network busy while the handlers' pool does the work.
constexpr int kIoThreads = 2;
// Descriptors kept free of connections: the database, the log, the photos,
// the music and the relay need their own.
constexpr std::size_t kSpareDescriptors = 128;

// The path as logged: control characters and non-ASCII bytes escaped, so a
// request cannot forge or break log lines.
std::string printable(std::string_view text)
{
    std::string out;
    for (const unsigned char c : text) {
        if (c < 0x21 || c >= 0x7F || c == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The path of a request target ("/a%20b?x=1" is "/a b"), also of an
// absolute one ("http://host/a"); "%" not followed by two hex digits stays.
std::string targetPath(std::string_view target)
{
    if (!target.starts_with('/')) {
        const auto scheme = target.find("://");
        if (scheme == std::string_view::npos) {
            return std::string(target);  // "*" or nonsense: no route has it
        }
        const auto slash = target.find('/', scheme + 3);
        target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
    }
    target = target.substr(0, target.find_first_of("?#"));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size()) {
            const int high = hexDigit(target[i + 1]);
            const int low = hexDigit(target[i + 2]);
            if (high >= 0 && low >= 0) {
                path += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        path += target[i];
    }
    return path;
}

// An address as the rate limits and the logs know it: IPv4 in dotted form
// also when it reached a dual-stack socket as "::ffff:a.b.c.d".
std::optional<std::string> canonicalAddress(std::string_view text)
{
    boost::system::error_code ec;
    auto address = net::ip::make_address(std::string(text), ec);
    if (ec) {
        return std::nullopt;
    }
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = net::ip::make_address_v4(net::ip::v4_mapped, address.to_v6());
    }
    return address.to_string();
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// One byte range of a body `size` long from a Range header; nullopt when the
// header asks for none this server gives (several ranges, another unit,
// nonsense: the whole body is sent), {size, size} when none of it can be.
std::optional<std::pair<std::size_t, std::size_t>> byteRange(std::string_view header,
                                                             std::size_t size)
{
    header = trimmed(header);
    if (!header.starts_with("bytes=") || header.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    header.remove_prefix(6);
    const auto dash = header.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto number = [](std::string_view digits) -> std::optional<std::size_t> {
        digits = trimmed(digits);
        if (digits.empty() || digits.size() > 18) {
            return std::nullopt;
        }
        std::size_t value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + static_cast<std::size_t>(c - '0');
        }
        return value;
    };
    const std::string_view first = trimmed(header.substr(0, dash));
    const std::string_view last = trimmed(header.substr(dash + 1));
    if (first.empty()) {  // the last N bytes
        const auto suffix = number(last);
        if (!suffix) {
            return std::nullopt;
        }
        if (*suffix == 0 || size == 0) {
            return std::pair{size, size};
        }
        return std::pair{size - std::min(*suffix, size), size};
    }
    const auto start = number(first);
    const auto end = last.empty() ? std::optional<std::size_t>(size - 1) : number(last);
    if (!start || !end) {
        return std::nullopt;
    }
    if (*start >= size) {
        return std::pair{size, size};
    }
    if (*end < *start) {
        return std::nullopt;
    }
    return std::pair{*start, std::min(*end, size - 1) + 1};
}

}  // namespace

std::string forwardedClientAddress(const std::string& peer, const std::string& forwardedFor,
                                   const std::vector<std::string>& trustedProxies)
{
    const auto trusted = [&](const std::string& address) {
        return std::find(trustedProxies.begin(), trustedProxies.end(), address) !=
               trustedProxies.end();
    };
    if (!trusted(peer)) {
        return peer;
    }
    // Each proxy appends the address it was reached from: read from the
    // right, past the proxies we run, the first one is the client's; what
    // stands left of it the client may have written itself.
    std::string_view list = forwardedFor;
    while (!list.empty()) {
        const auto comma = list.rfind(',');
        const std::string_view item =
            trimmed(comma == std::string_view::npos ? list : list.substr(comma + 1));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(0, comma);
        if (item.empty()) {
            continue;
        }
        const auto address = canonicalAddress(item);
        if (!address) {
            break;
        }
        if (!trusted(*address)) {
            return *address;
        }
    }
    return peer;
}

struct HttpServer::Impl {
    explicit Impl(Service& s) : service(s) {}

    Service& service;
    Limits limits;
    std::atomic<bool> logging = true;
    std::size_t threads = 32;
    std::vector<std::string> trustedProxies;
    std::unique_ptr<ssl::context> tls;

    // Open connections, in all and by address.
    mutable std::mutex countMutex;
    std::size_t open = 0;
    std::unordered_map<std::string, std::size_t> openByAddress;
    std::size_t connectionCap = 0;  // set by run()

    std::atomic<bool> stopping = false;
    // Declared after what the connections use, so it is gone (and every
    // connection with it) first.
    std::vector<std::unique_ptr<net::io_context>> contexts = makeContexts();
    net::io_context& io = *contexts.front();  // the acceptor's
    tcp::acceptor acceptor{io};
    net::steady_timer acceptPause{io};
    std::size_t nextContext = 0;

    static std::vector<std::unique_ptr<net::io_context>> makeContexts()
    {
        std::vector<std::unique_ptr<net::io_context>> all;
        for (int i = 0; i < kIoThreads; ++i) {
            all.push_back(std::make_unique<net::io_context>(1));
        }
        return all;
    }
    std::unique_ptr<net::thread_pool> workers;
    std::mutex workersMutex;

    void accept();
    template <class Stream>
    void admit(Socket socket);
    bool takeSlot(const std::string& address, bool trusted);
    void releaseSlot(const std::string& address, bool trusted);
    bool isTrusted(const std::string& address) const
    {
        return std::find(trustedProxies.begin(), trustedProxies.end(), address) !=
               trustedProxies.end();
    }
    void log(const std::string& address, std::string_view method, std::string_view path, int status,
             std::size_t bytes, std::optional<Clock::time_point> started) const;
};

void HttpServer::Impl::log(const std::string& address, std::string_view method,
                           std::string_view path, int status, std::size_t bytes,
                           std::optional<Clock::time_point> started) const
{
    if (!logging) {
        return;
    }
    char ms[32] = "-";
    if (started) {
        const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - *started);
        std::snprintf(ms, sizeof ms, "%.1fms", elapsed.count());
    }
    // UTC to the millisecond ("2026-12-12T12:50:54.296Z").
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char time[96];
    std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    std::fprintf(stderr, "%s %s %s %s %d %zu %s\n", time, printable(address).c_str(),
                 method.empty() ? "-" : printable(method).c_str(),
                 path.empty() ? "-" : printable(path).c_str(), status, bytes, ms);
}

bool HttpServer::Impl::takeSlot(const std::string& address, bool trusted)
{
    const std::lock_guard lock(countMutex);
    if (open >= connectionCap) {
        return false;
    }
    if (!trusted) {
        std::size_t& mine = openByAddress[address];
        if (mine >= limits.maxConnectionsPerAddress) {
            return false;
        }
        ++mine;
    }
    ++open;
    return true;
}

void HttpServer::Impl::releaseSlot(const std::string& address, bool trusted)
{
    const std::lock_guard lock(countMutex);
    --open;
    if (!trusted) {
        const auto found = openByAddress.find(address);
        if (found != openByAddress.end() && --found->second == 0) {
            openByAddress.erase(found);
        }
    }
}

namespace {

TcpStream& tcpLayer(TcpStream& stream)
{
    return stream;
}

TcpStream& tcpLayer(TlsStream& stream)
{
    return stream.next_layer();
}

// One connection: reads requests one after another, hands each whole to the
// handlers' pool and writes the reply it gives.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    template <class... StreamArgs>
    Connection(HttpServer::Impl& server, std::string peer, bool trusted, StreamArgs&&... args)
        : server_(server),
          stream_(std::forward<StreamArgs>(args)...),
          peer_(std::move(peer)),
          trusted_(trusted)
    {
    }
    ~Connection() { server_.releaseSlot(peer_, trusted_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void start()
    {
        if constexpr (std::is_same_v<Stream, TcpStream>) {
            readRequest();
        } else {
            lowest(stream_).expires_after(server_.limits.tlsHandshakeDeadline);
            stream_.async_handshake(ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code ec) {
                                        if (!ec) {
                                            self->readRequest();
                                        }
                                    });
        }
    }

private:
    using Parser = http::request_parser<http::string_body>;

    void readRequest()
    {
        if (server_.stopping) {
            return;
        }
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(server_.limits.headerLimit));
        parser_->body_limit(
            static_cast<std::uint64_t>(server_.service.router().largestBodyLimit()));
        // One deadline for the whole request, not renewed by each byte.
        lowest(stream_).expires_after(server_.limits.requestDeadline);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](
                                    beast::error_code ec, std::size_t) { self->onHeader(ec); });
    }

    void onHeader(beast::error_code ec)
    {
        if (ec) {
            return refuse(ec);
        }
        const auto& request = parser_->get();
        // The route's own limit holds from here: a body declared longer is
        // refused before a byte of it is read.
        const auto target = request.target();
        const std::uint64_t limit = static_cast<std::uint64_t>(server_.service.router().bodyLimit(
            request.method() == http::verb::head ? "GET" : std::string(request.method_string()),
            targetPath(std::string_view(target.data(), target.size()))));
        if (const auto declared = parser_->content_length(); declared && *declared > limit) {
            return refuse(http::error::body_limit);
        }
        parser_->body_limit(limit);
        if (beast::iequals(request[http::field::expect], "100-continue") && !parser_->is_done()) {
            static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            net::async_write(stream_, net::buffer(kContinue.data(), kContinue.size()),
                             [self = this->shared_from_this()](beast::error_code e, std::size_t) {
                                 if (!e) {
                                     self->readBody();
                                 }
                             });
            return;
        }
        if (parser_->is_done()) {
            return dispatch();
        }
        readBody();
    }

    void readBody()
    {
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec) {
                                 return self->refuse(ec);
                             }
                             self->dispatch();
                         });
    }

    // A request that could not be read whole: an idle connection ends
    // quietly, a faulty request gets its status (and is logged with the
    // peer's address) before the connection closes.
    void refuse(beast::error_code ec)
    {
        const bool started = parser_ && parser_->got_some();
        int status = 0;
        if (ec == http::error::header_limit) {
            status = 431;
        } else if (ec == http::error::body_limit) {
            status = 413;
        } else if (ec == beast::error::timeout) {
            status = started ? 408 : 0;
        } else if (ec.category() == http::make_error_code(http::error::bad_method).category() &&
                   ec != http::error::end_of_stream && ec != http::error::partial_message) {
            status = 400;
        }
        if (status == 0) {
            if (started) {
                server_.log(peer_, {}, {}, 400, 0, std::nullopt);
            }
            return;  // the connection closes as this object goes
        }
        std::string method;
        std::string path;
        if (parser_ && parser_->is_header_done()) {
            method = std::string(parser_->get().method_string());
            const auto target = parser_->get().target();
            path = targetPath(std::string_view(target.data(), target.size()));
        }
        server_.log(peer_, method, path, status, 0, std::nullopt);
        if (status == 408) {
            return;  // a client this slow would hold the reply as well
        }
        const char* text = status == 431   ? "Request header fields too large\n"
                           : status == 413 ? "Request body too large\n"
                                           : "Bad request\n";
        auto reply = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(status), 11);
        reply->set(http::field::content_type, "text/plain; charset=utf-8");
        reply->set("X-Content-Type-Options", "nosniff");
        reply->keep_alive(false);
        reply->body() = text;
        reply->prepare_payload();
        lowest(stream_).expires_after(server_.limits.writeDeadline);
        http::async_write(
            stream_, *reply,
            [self = this->shared_from_this(), reply](beast::error_code written, std::size_t) {
                self->close();
                if (!written) {
                    self->linger();
                }
            });
    }

    // After a refusal the client may still be sending what was refused (a
    // body too large): it is read and dropped for two seconds at most, up
    // to 32 MiB, so that the client finishes its request and reads the refusal
    // instead of meeting a reset (and, without MSG_NOSIGNAL, a SIGPIPE).
    void linger()
    {
        if constexpr (std::is_same_v<Stream, TcpStream>) {
            static constexpr std::size_t kMostDropped = 32 * 1024 * 1024;
            if (!dropBuffer_) {
                dropBuffer_ = std::make_unique<std::array<char, 16384>>();
                lowest(stream_).expires_after(std::chrono::seconds(2));
            }
            stream_.async_read_some(
                net::buffer(*dropBuffer_),
                [self = this->shared_from_this()](beast::error_code ec, std::size_t bytes) {
                    self->dropped_ += bytes;
                    if (!ec && self->dropped_ < kMostDropped) {
                        self->linger();
                    }
                });
        }
    }

    void dispatch()
    {
        lowest(stream_).expires_never();
        const auto started = Clock::now();
        auto& source = parser_->get();
        const bool head = source.method() == http::verb::head;
        auto request = std::make_shared<HttpRequest>();
        request->method = head ? std::string("GET") : std::string(source.method_string());
        const auto target = source.target();
        request->path = targetPath(std::string_view(target.data(), target.size()));
        request->body = QByteArray::fromStdString(source.body());
        std::string forwarded;
        std::string cookies;
        for (const auto& field : source) {
            if (beast::iequals(field.name_string(), "X-Forwarded-For")) {
                forwarded += forwarded.empty() ? "" : ",";
                forwarded += std::string(field.value());
            } else if (field.name() == http::field::cookie) {
                cookies += cookies.empty() ? "" : "; ";
                cookies += std::string(field.value());
            }
        }
        request->remoteAddress = forwardedClientAddress(peer_, forwarded, server_.trustedProxies);
        request->cookies = parseCookieHeader(cookies);
        request->arrived = started;
        const std::string range(source[http::field::range]);
        const bool keepAlive =
            source.keep_alive() && ++served_ < server_.limits.maxRequestsPerConnection;
        const unsigned version = source.version();
        // A read whose reply is kept is answered here, without a handler.
        if (auto kept = server_.service.cachedReply(*request)) {
            return write(*request, std::move(*kept), head, range, keepAlive, version, started);
        }
        std::lock_guard lock(server_.workersMutex);
        if (!server_.workers) {
            return;
        }
        net::post(*server_.workers, [self = this->shared_from_this(), request, head, range,
                                     keepAlive, version, started] {
            HttpResponse response;
            try {
                response = self->server_.service.handle(*request);
            } catch (...) {
                response = plainResponse(500, "Internal error\n");
            }
            auto reply = std::make_shared<HttpResponse>(std::move(response));
            net::post(self->stream_.get_executor(), [self, request, reply, head, range, keepAlive,
                                                     version, started] {
                self->write(*request, std::move(*reply), head, range, keepAlive, version, started);
            });
        });
    }

    template <class Message>
    void setHeaders(Message& message, const HttpResponse& response) const
    {
        message.set(http::field::content_type, response.contentType);
        message.set("X-Content-Type-Options", "nosniff");
        for (const std::string& cookie : response.setCookies) {
            message.insert(http::field::set_cookie, cookie);
        }
        for (const auto& [name, value] : response.headers) {
            message.set(name, value);
        }
    }

    void write(const HttpRequest& request, HttpResponse response, bool head,
               const std::string& range, bool keepAlive, unsigned version,
               Clock::time_point started)
    {
        if (response.stream) {
            return writeStream(request, std::move(response), version, started);
        }
        auto reply = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(response.status), version);
        setHeaders(*reply, response);
        std::string body = response.body.toStdString();
        const std::size_t whole = body.size();
        if (response.status == 200 && !range.empty()) {
            // A media player seeks in a track by asking for a part of it.
            if (const auto part = byteRange(range, whole)) {
                if (part->first >= whole) {
                    reply->result(http::status::range_not_satisfiable);
                    reply->set(http::field::content_range, "bytes */" + std::to_string(whole));
                    body.clear();
                } else {
                    reply->result(http::status::partial_content);
                    reply->set(http::field::content_range,
                               "bytes " + std::to_string(part->first) + "-" +
                                   std::to_string(part->second - 1) + "/" + std::to_string(whole));
                    body = body.substr(part->first, part->second - part->first);
                }
            }
        }
        const std::size_t length = body.size();
        reply->keep_alive(keepAlive && !server_.stopping);
        if (head) {
            reply->content_length(length);
        } else {
            reply->body() = std::move(body);
            reply->prepare_payload();
        }
        const int status = reply->result_int();
        lowest(stream_).expires_after(server_.limits.writeDeadline);
        http::async_write(stream_, *reply,
                          [self = this->shared_from_this(), reply, method = request.method,
                           path = request.path, status, length, started,
                           address = request.remoteAddress](beast::error_code ec, std::size_t) {
                              self->server_.log(address, method, path, status, length, started);
                              if (ec || !reply->keep_alive()) {
                                  return self->close();
                              }
                              self->readRequest();
                          });
    }

    // A body made while it is sent (the club's radio): the header goes out
    // here, then the maker runs on the handlers' pool and each part it
    // writes is sent as a chunk from this connection's own executor.
    void writeStream(const HttpRequest& request, HttpResponse response, unsigned version,
                     Clock::time_point started)
    {
        auto header = std::make_shared<http::response<http::empty_body>>(
            static_cast<http::status>(response.status), version);
        setHeaders(*header, response);
        header->chunked(true);
        header->keep_alive(false);
        auto serializer = std::make_shared<http::response_serializer<http::empty_body>>(*header);
        const int status = response.status;
        server_.log(request.remoteAddress, request.method, request.path, status, 0, started);
        lowest(stream_).expires_after(server_.limits.writeDeadline);
        http::async_write_header(
            stream_, *serializer,
            [self = this->shared_from_this(), header, serializer,
             maker = std::move(response.stream)](beast::error_code ec, std::size_t) {
                if (ec) {
                    return;
                }
                std::lock_guard lock(self->server_.workersMutex);
                if (!self->server_.workers) {
                    return;
                }
                net::post(*self->server_.workers, [self, maker] {
                    const auto writer = [&self](const char* data, std::size_t size) {
                        return self->sendChunk(std::string(data, size));
                    };
                    while (!self->server_.stopping && maker(writer)) {
                    }
                    net::post(self->stream_.get_executor(), [self] {
                        auto last = std::make_shared<http::chunk_last<http::chunk_crlf>>(
                            http::make_chunk_last());
                        self->lowest(self->stream_)
                            .expires_after(self->server_.limits.writeDeadline);
                        net::async_write(
                            self->stream_, *last,
                            [self, last](beast::error_code, std::size_t) { self->close(); });
                    });
                });
            });
    }

    // From a handler's thread: sends one chunk and waits until it is out;
    // false once the client is gone, too slow, or the server stops.
    bool sendChunk(std::string data)
    {
        if (server_.stopping || broken_) {
            return false;
        }
        auto sent = std::make_shared<std::promise<bool>>();
        auto done = sent->get_future();
        auto bytes = std::make_shared<std::string>(std::move(data));
        net::post(stream_.get_executor(), [self = this->shared_from_this(), sent, bytes] {
            self->lowest(self->stream_).expires_after(self->server_.limits.writeDeadline);
            net::async_write(self->stream_, http::make_chunk(net::buffer(*bytes)),
                             [self, sent, bytes](beast::error_code ec, std::size_t) {
                                 if (ec) {
                                     self->broken_ = true;
                                 }
                                 sent->set_value(!ec);
                             });
        });
        while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
            if (server_.stopping) {
                return false;
            }
        }
        return done.get();
    }

    static TcpStream& lowest(Stream& stream) { return tcpLayer(stream); }

    void close()
    {
        if constexpr (std::is_same_v<Stream, TcpStream>) {
            beast::error_code ec;
            stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
        } else {
            lowest(stream_).expires_after(std::chrono::seconds(2));
            stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
        }
    }

    HttpServer::Impl& server_;
    Stream stream_;
    std::string peer_;
    bool trusted_;
    beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    std::size_t served_ = 0;
    std::atomic<bool> broken_ = false;
    std::unique_ptr<std::array<char, 16384>> dropBuffer_;  // while lingering
    std::size_t dropped_ = 0;
};

}  // namespace

void HttpServer::Impl::accept()
{
    net::io_context& target = *contexts[nextContext];
    nextContext = (nextContext + 1) % contexts.size();
    acceptor.async_accept(target, [this](beast::error_code ec, Socket socket) {
        if (ec == net::error::operation_aborted || stopping) {
            return;
        }
        if (ec == net::error::no_descriptors || ec == net::error::no_buffer_space ||
            ec == net::error::no_memory) {
            // Out of descriptors: connections already open go on; new ones
            // wait in the listen queue until some close.
            acceptPause.expires_after(std::chrono::milliseconds(250));
            acceptPause.async_wait([this](beast::error_code e) {
                if (!e && !stopping) {
                    accept();
                }
            });
            return;
        }
        if (!ec) {
            if (tls) {
                admit<TlsStream>(std::move(socket));
            } else {
                admit<TcpStream>(std::move(socket));
            }
        }
        accept();
    });
}

template <class Stream>
void HttpServer::Impl::admit(Socket socket)
{
    beast::error_code ec;
    const auto remote = socket.remote_endpoint(ec);
    if (ec) {
        return;
    }
    const std::string peer =
        canonicalAddress(remote.address().to_string()).value_or(remote.address().to_string());
    const bool trusted = isTrusted(peer);
    if (!takeSlot(peer, trusted)) {
        return;  // over the caps: closed at once, costing nobody a wait
    }
    socket.set_option(tcp::no_delay(true), ec);
    if constexpr (std::is_same_v<Stream, TcpStream>) {
        std::make_shared<Connection<Stream>>(*this, peer, trusted, std::move(socket))->start();
    } else {
        std::make_shared<Connection<Stream>>(*this, peer, trusted, std::move(socket), *tls)
            ->start();
    }
}

HttpServer::HttpServer(Service& service) : impl_(std::make_unique<Impl>(service)) {}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::useTls(const QString& certFile, const QString& keyFile, QString* error)
{
    auto context = std::make_unique<ssl::context>(ssl::context::tls_server);
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                         ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                         ssl::context::no_tlsv1_1);
    beast::error_code ec;
    context->use_certificate_chain_file(certFile.toLocal8Bit().toStdString(), ec);
    if (!ec) {
        context->use_private_key_file(keyFile.toLocal8Bit().toStdString(), ssl::context::pem, ec);
    }
    if (ec) {
        *error =
            QStringLiteral("cannot use the certificate %1 with the key %2").arg(certFile, keyFile);
        return false;
    }
    impl_->tls = std::move(context);
    return true;
}

int HttpServer::bind(const QString& host, int port)
{
    beast::error_code ec;
    tcp::resolver resolver(impl_->io);
    const auto found =
        resolver.resolve(host.toStdString(), std::to_string(port),
                         tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || found.empty()) {
        return -1;
    }
    const tcp::endpoint endpoint = found.begin()->endpoint();
    auto& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (ec) {
        return -1;
    }
    // Plain SO_REUSEADDR: a second service cannot bind the same port.
    acceptor.set_option(net::socket_base::reuse_address(true), ec);
    acceptor.bind(endpoint, ec);
    if (!ec) {
        acceptor.listen(net::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        acceptor.close(ec);
        return -1;
    }
    return acceptor.local_endpoint().port();
}

bool HttpServer::run()
{
    Impl& d = *impl_;
    if (!d.acceptor.is_open()) {
        return false;
    }
    // Connections stop short of the open-file limit, keeping some for the
    // service's own files.
    rlimit files{};
    std::size_t cap = d.limits.maxConnections;
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
        const auto usable = static_cast<std::size_t>(files.rlim_cur);
        cap =
            std::min(cap, usable > 2 * kSpareDescriptors ? usable - kSpareDescriptors : usable / 2);
    }
    {
        const std::lock_guard lock(d.countMutex);
        d.connectionCap = cap;
    }
    {
        const std::lock_guard lock(d.workersMutex);
        if (d.stopping) {
            return false;
        }
        d.workers = std::make_unique<net::thread_pool>(d.threads);
    }
    // Each context runs until stop(), with or without connections.
    std::vector<net::executor_work_guard<Executor>> busy;
    for (auto& context : d.contexts) {
        busy.push_back(net::make_work_guard(*context));
    }
    net::post(d.io, [&d] { d.accept(); });
    std::vector<std::thread> more;
    for (std::size_t i = 1; i < d.contexts.size(); ++i) {
        more.emplace_back([&d, i] { d.contexts[i]->run(); });
    }
    d.io.run();
    for (std::thread& thread : more) {
        thread.join();
    }
    // Handlers under way finish (their replies go nowhere); those not yet
    // begun are dropped.
    std::unique_ptr<net::thread_pool> workers;
    {
        const std::lock_guard lock(d.workersMutex);
        workers = std::move(d.workers);
    }
    workers->stop();
    workers->join();
    return true;
}

void HttpServer::stop()
{
    Impl& d = *impl_;
    if (d.stopping.exchange(true)) {
        return;
    }
    // Streams (the club's radio) end first: each holds a handler thread.
    d.service.stopStreams();
    net::post(d.io, [&d] {
        beast::error_code ec;
        d.acceptor.close(ec);
        d.acceptPause.cancel();
    });
    for (auto& context : d.contexts) {
        context->stop();
    }
}

void HttpServer::setLogging(bool on)
{
    impl_->logging = on;
}

void HttpServer::setThreads(std::size_t threads)
{
    impl_->threads = std::max<std::size_t>(threads, 1);
}

void HttpServer::setLimits(const Limits& limits)
{
    impl_->limits = limits;
}

bool HttpServer::setTrustedProxies(const QStringList& addresses, QString* error)
{
    std::vector<std::string> trusted;
    for (const QString& text : addresses) {
        const auto address = canonicalAddress(text.trimmed().toStdString());
        if (!address) {
            if (error) {
                *error = QStringLiteral("\"%1\" is not an IP address").arg(text);
            }
            return false;
        }
        trusted.push_back(*address);
    }
    impl_->trustedProxies = std::move(trusted);
    return true;
}

std::size_t HttpServer::openConnections() const
{
    const std::lock_guard lock(impl_->countMutex);
    return impl_->open;
}

}  // namespace olk::service
