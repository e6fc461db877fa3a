#include "service/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace olk::service {

RateLimiter::Rule RateLimiter::defaultRule(RateClass rateClass)
{
    switch (rateClass) {
    case RateClass::Read:
        return {120, 600};
    case RateClass::Post:
        return {20, 30};
    case RateClass::Login:
        return {10, 10};
    case RateClass::Register:
        return {3, 1};
    }
    return {1, 1};
}

RateLimiter::RateLimiter()
{
    for (RateClass c : {RateClass::Read, RateClass::Post, RateClass::Login, RateClass::Register}) {
        rules_[c] = defaultRule(c);
    }
}

std::uint64_t RateLimiter::refusals()
{
    std::lock_guard lock(mutex_);
    return refusals_;
}

int RateLimiter::retryAfterSeconds(RateClass rateClass)
{
    std::lock_guard lock(mutex_);
    const double perMinute = rules_[rateClass].perMinute;
    return perMinute > 0 ? std::clamp(static_cast<int>(std::ceil(60.0 / perMinute)), 1, 3600)
                         : 3600;
}

HttpResponse tooManyRequests(RateLimiter& limiter, RateClass rateClass)
{
    HttpResponse response = plainResponse(429, "Too many requests, try again later\n");
    response.headers.emplace_back("Retry-After",
                                  std::to_string(limiter.retryAfterSeconds(rateClass)));
    return response;
}

void RateLimiter::setRule(RateClass rateClass, Rule rule)
{
    std::lock_guard lock(mutex_);
    rules_[rateClass] = rule;
}

bool RateLimiter::allow(const std::string& address, RateClass rateClass, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    sweep(now);
    const Rule rule = rules_[rateClass];
    const auto key = std::make_pair(address, rateClass);
    auto it = buckets_.find(key);
    if (it == buckets_.end()) {
        it = buckets_.emplace(key, Bucket{rule.burst, now}).first;
    }
    Bucket& bucket = it->second;
    if (now > bucket.last) {
        const double minutes = std::chrono::duration<double>(now - bucket.last).count() / 60.0;
        bucket.tokens = std::min(rule.burst, bucket.tokens + minutes * rule.perMinute);
        bucket.last = now;
    }
    if (bucket.tokens < 1.0) {
        ++refusals_;
        return false;
    }
    bucket.tokens -= 1.0;
    return true;
}

// Full buckets carry no information: every ten minutes they are dropped, so
// the table holds only the addresses that were busy lately.
void RateLimiter::sweep(Clock::time_point now)
{
    if (now - lastSweep_ < std::chrono::minutes(10)) {
        return;
    }
    lastSweep_ = now;
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        const Rule rule = rules_[it->first.second];
        const double minutes = std::chrono::duration<double>(now - it->second.last).count() / 60.0;
        if (it->second.tokens + minutes * rule.perMinute >= rule.burst) {
            it = buckets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace olk::service
