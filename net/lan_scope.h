#pragma once

#include <QStringView>
#include <optional>

namespace olk::net {

// How far a waiting game is announced (lan_discovery.h): to every local
// network, to this machine only, or not at all.
enum class LanScope { On, Loopback, Off };

// "on", "loopback" or "off"; nothing for another text.
inline std::optional<LanScope> parseLanScope(QStringView text)
{
    if (text == u"on") {
        return LanScope::On;
    }
    if (text == u"loopback") {
        return LanScope::Loopback;
    }
    if (text == u"off") {
        return LanScope::Off;
    }
    return std::nullopt;
}

}  // namespace olk::net
