#include "service/reply_cache.h"

#include <mutex>

namespace olk::service {

std::optional<HttpResponse> ReplyCache::find(const std::string& key, std::uint64_t generation,
                                             Clock::time_point now) const
{
    const std::shared_lock lock(mutex_);
    const auto found = entries_.find(key);
    if (found == entries_.end() || found->second.generation != generation ||
        now >= found->second.expires) {
        return std::nullopt;
    }
    return found->second.reply;
}

void ReplyCache::put(const std::string& key, const HttpResponse& reply, std::uint64_t generation,
                     Clock::time_point expires)
{
    const std::unique_lock lock(mutex_);
    if (entries_.size() >= maxEntries && !entries_.contains(key)) {
        entries_.clear();
    }
    entries_.insert_or_assign(key, Entry{reply, generation, expires});
}

void ReplyCache::clear()
{
    const std::unique_lock lock(mutex_);
    entries_.clear();
}

}  // namespace olk::service
