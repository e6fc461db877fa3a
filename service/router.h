#pragma once

#include "service/http_types.h"
#include "service/rate_limiter.h"
#include "service/reply_cache.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace olk::service {

// Matches a request to its handler by method and path (exact, or a prefix
// ending in "/"), and applies the limits that hold for every endpoint before
// the handler sees the request: the body size cap (413) and the address's
// rate allowance (429). An unknown path is 404, a known path with another
// method 405. The replies to a route's reads may be kept in memory
// (ReplyCache) and given again until the database changes.
class Router {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr qsizetype defaultBodyLimit = 64 * 1024;

    struct Route {
        std::string method;
        std::string path;  // ends in "/" for a prefix route
        RateClass rateClass = RateClass::Read;
        qsizetype bodyLimit = defaultBodyLimit;
        Handler handler;
        // The requests of this route whose reply depends on nothing but
        // their method, path and body and on the database (or the route's
        // files, with a lifetime): those replies are kept and given again.
        std::function<bool(const HttpRequest&)> cacheable = {};
        // How long a kept reply lasts at most; zero: until the database
        // changes.
        std::chrono::milliseconds lifetime{0};
    };

    // `generation` counts the database's committed writes; `sharedLifetime`,
    // when not zero, is how long a reply from the database is kept at most,
    // for a database other programs write as well.
    explicit Router(RateLimiter& limiter, std::function<std::uint64_t()> generation = {},
                    std::chrono::milliseconds sharedLifetime = {})
        : limiter_(limiter), generation_(std::move(generation)), sharedLifetime_(sharedLifetime)
    {
    }

    void add(Route route);

    HttpResponse handle(const HttpRequest& request) const;
    // The kept reply to a request, with the rate allowance applied, when
    // there is one; never waits for anything but a lock held for a lookup,
    // so the socket threads call it before handing a request on.
    std::optional<HttpResponse> cached(const HttpRequest& request) const;
    // Forgets every kept reply (the service's own settings changed).
    void clearCache() { cache_.clear(); }

    // The largest body any route takes: the socket layer refuses more before
    // reading it whole.
    qsizetype largestBodyLimit() const;
    // The body a request to `path` by `method` may have (the default for a
    // path no route has): the socket layer refuses a longer one as soon as
    // its length is known.
    qsizetype bodyLimit(const std::string& method, const std::string& path) const;

private:
    struct Match {
        const Route* route = nullptr;
        bool pathKnown = false;
    };
    Match find(const HttpRequest& request) const;
    std::optional<HttpResponse> kept(const Route& route, const HttpRequest& request,
                                     std::uint64_t generation) const;
    std::uint64_t generation() const { return generation_ ? generation_() : 0; }

    RateLimiter& limiter_;
    std::function<std::uint64_t()> generation_;
    std::chrono::milliseconds sharedLifetime_;
    std::vector<Route> routes_;
    mutable ReplyCache cache_;
};

}  // namespace olk::service
