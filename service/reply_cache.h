#pragma once

#include "service/http_types.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace olk::service {

// Replies to read-mostly requests (score tables, counts, the top ten, the
// statistics, the news), kept in memory: a reply is good while the
// database's write generation is the one it was read at, and no longer than
// its lifetime when it has one (files other programs change, a database
// other instances write). Many readers at once; a writer only to add.
class ReplyCache {
public:
    using Clock = std::chrono::steady_clock;

    // The reply kept under `key` when it is still good.
    std::optional<HttpResponse> find(const std::string& key, std::uint64_t generation,
                                     Clock::time_point now) const;
    // Keeps a reply read at `generation` (taken before the reading began)
    // until `expires` (Clock::time_point::max(): until the database changes).
    void put(const std::string& key, const HttpResponse& reply, std::uint64_t generation,
             Clock::time_point expires);
    void clear();

    // Kept replies at most: beyond, the cache starts afresh (the keys are
    // requests' bodies, so a stream of different ones must not grow it).
    static constexpr std::size_t maxEntries = 4096;

private:
    struct Entry {
        HttpResponse reply;
        std::uint64_t generation;
        Clock::time_point expires;
    };
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace olk::service
