#include "service/router.h"

#include <algorithm>

namespace olk::service {

HttpResponse plainResponse(int status, const QByteArray& text)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "text/plain; charset=utf-8";
    response.body = text;
    return response;
}

std::map<std::string, std::string> parseCookieHeader(const std::string& header)
{
    std::map<std::string, std::string> cookies;
    std::size_t pos = 0;
    while (pos < header.size()) {
        std::size_t end = header.find(';', pos);
        if (end == std::string::npos) {
            end = header.size();
        }
        std::string item = header.substr(pos, end - pos);
        const auto first = item.find_first_not_of(' ');
        item = first == std::string::npos ? std::string() : item.substr(first);
        const auto eq = item.find('=');
        if (eq != std::string::npos && eq > 0) {
            cookies.emplace(item.substr(0, eq), item.substr(eq + 1));
        }
        pos = end + 1;
    }
    return cookies;
}

void Router::add(Route route)
{
    routes_.push_back(std::move(route));
}

static bool matches(const Router::Route& route, const std::string& path)
{
    if (!route.path.empty() && route.path.back() == '/') {
        return path.size() > route.path.size() &&
               path.compare(0, route.path.size(), route.path) == 0;
    }
    return path == route.path;
}

Router::Match Router::find(const HttpRequest& request) const
{
    Match match;
    for (const Route& route : routes_) {
        if (matches(route, request.path)) {
            match.pathKnown = true;
            if (route.method == request.method) {
                match.route = &route;
                break;
            }
        }
    }
    return match;
}

namespace {

std::string cacheKey(const HttpRequest& request)
{
    std::string key = request.method;
    key += ' ';
    key += request.path;
    key += '\n';
    key.append(request.body.constData(), static_cast<std::size_t>(request.body.size()));
    return key;
}

}  // namespace

std::optional<HttpResponse> Router::kept(const Route& route, const HttpRequest& request,
                                         std::uint64_t generation) const
{
    auto reply = cache_.find(cacheKey(request), generation, ReplyCache::Clock::now());
    if (reply && !limiter_.allow(request.remoteAddress, route.rateClass, request.arrived)) {
        return tooManyRequests(limiter_, route.rateClass);
    }
    return reply;
}

std::optional<HttpResponse> Router::cached(const HttpRequest& request) const
{
    // Only replies to requests their route found cacheable are kept, so a
    // kept reply to the very same request needs no second look at it.
    const Match match = find(request);
    if (match.route == nullptr || !match.route->cacheable) {
        return std::nullopt;
    }
    return kept(*match.route, request, generation());
}

HttpResponse Router::handle(const HttpRequest& request) const
{
    const Match match = find(request);
    const Route* found = match.route;
    if (found == nullptr) {
        return match.pathKnown ? plainResponse(405, "Method not allowed\n")
                               : plainResponse(404, "Not found\n");
    }
    if (request.body.size() > found->bodyLimit) {
        return plainResponse(413, "Request body too large\n");
    }
    const bool keep = found->cacheable && found->cacheable(request);
    // Read before the handler reads: a write committed meanwhile leaves the
    // reply kept under an older generation, which is never given.
    const std::uint64_t readAt = generation();
    const auto now = ReplyCache::Clock::now();
    if (keep) {
        if (auto reply = kept(*found, request, readAt)) {
            return *reply;
        }
    }
    if (!limiter_.allow(request.remoteAddress, found->rateClass, request.arrived)) {
        return tooManyRequests(limiter_, found->rateClass);
    }
    HttpResponse reply = found->handler(request);
    if (keep && reply.status == 200 && reply.setCookies.empty() && !reply.stream) {
        std::chrono::milliseconds lifetime = found->lifetime;
        if (sharedLifetime_.count() > 0 && (lifetime.count() == 0 || sharedLifetime_ < lifetime)) {
            lifetime = sharedLifetime_;
        }
        const auto expires =
            lifetime.count() > 0 ? now + lifetime : ReplyCache::Clock::time_point::max();
        cache_.put(cacheKey(request), reply, readAt, expires);
    }
    return reply;
}

qsizetype Router::bodyLimit(const std::string& method, const std::string& path) const
{
    HttpRequest request;
    request.method = method;
    request.path = path;
    const Match match = find(request);
    return match.route != nullptr ? match.route->bodyLimit : defaultBodyLimit;
}

qsizetype Router::largestBodyLimit() const
{
    qsizetype largest = 0;
    for (const Route& route : routes_) {
        largest = std::max(largest, route.bodyLimit);
    }
    return largest;
}

}  // namespace olk::service
