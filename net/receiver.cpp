#include "receiver.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/card.h"

namespace olk::net {

namespace {

constexpr QByteArrayView kJoinKey = "tev8425connect1";
constexpr QByteArrayView kConnectKey = "connect";
constexpr QByteArrayView kAbortKey = "abort";
constexpr std::array<QByteArrayView, 4> kMoveKeys = {"hbegin", "htake", "hputskucha", "hmakeknock"};

// Offsets (0-based) where a deal's rank and point digits begin and end.
constexpr qsizetype kDealDigitsFrom = 105;
constexpr qsizetype kDealDigitsTo = 313;

constexpr char kFlagOn = '\xC8';   // "И"
constexpr char kFlagOff = '\xCB';  // "Л"

// `data` agrees with `key` as far as both go.
bool agrees(QByteArrayView data, QByteArrayView key)
{
    const qsizetype n = std::min(data.size(), key.size());
    return data.first(n) == key.first(n);
}

bool agreesWithMoveKey(QByteArrayView data, qsizetype minimum)
{
    return std::any_of(kMoveKeys.begin(), kMoveKeys.end(), [&](QByteArrayView key) {
        return std::min(data.size(), key.size()) >= minimum && agrees(data, key);
    });
}

// Whether the first `limit` characters of `data` (as many as there are) can
// be the start of a deal: "b", card codes in 2-105 and digits in 106-313.
// Duplicates and the digits' values are checked once the deal is whole.
bool fitsDealShape(QByteArrayView data, qsizetype limit)
{
    const qsizetype n = std::min(data.size(), limit);
    const char* const p = data.data();
    if (n == 0 || p[0] != 'b') {
        return false;
    }
    for (qsizetype i = 1; i < std::min(n, kDealDigitsFrom); ++i) {
        const bool fits = (i % 2 == 1) ? rankIndexOf(p[i]) != 0 : valueOrderIndex(p[i]) >= 0;
        if (!fits) {
            return false;
        }
    }
    for (qsizetype i = kDealDigitsFrom; i < std::min(n, kDealDigitsTo); ++i) {
        if (p[i] < '0' || p[i] > '9') {
            return false;
        }
    }
    return true;
}

bool isDealTail(char c)
{
    return c == '#' || c == kFlagOn || c == kFlagOff;
}

}  // namespace

// What one look at the front of the data gives: `used` characters taken off,
// as a message or dropped; nothing used means wait for more.
struct MessageReceiver::Step {
    qsizetype used = 0;
    std::optional<Message> message;

    static Step hold() { return {}; }
    static Step drop(qsizetype n) { return {n, std::nullopt}; }
    template <typename Parsed>
    static Step take(qsizetype n, const std::optional<Parsed>& parsed)
    {
        if (!parsed) {
            return drop(n);
        }
        return {n, Message{*parsed}};
    }
};

MessageReceiver::MessageReceiver(Side side) : m_side(side) {}

void MessageReceiver::reset()
{
    m_buffer.clear();
    m_skippingDealTail = false;
    m_chatHeld = false;
    m_chatScanned = 0;
}

MessageReceiver::FeedResult MessageReceiver::feed(QByteArrayView bytes)
{
    FeedResult result;
    if (bytes.size() > kMaxPending - m_buffer.size()) {
        reset();
        result.overflow = true;
        return result;
    }
    // Most reads start clean; only a kept tail needs the bytes joined.
    QByteArrayView data = bytes;
    if (!m_buffer.isEmpty()) {
        m_buffer.append(bytes);
        data = m_buffer;
    }
    qsizetype pos = 0;
    m_chatHeld = false;
    while (pos < data.size()) {
        const QByteArrayView front = data.sliced(pos);
        Step step = m_side == Side::Relay ? relayStep(front) : directStep(front);
        if (step.used == 0) {
            break;
        }
        if (step.message) {
            result.messages.push_back(std::move(*step.message));
        }
        pos += step.used;
        m_chatScanned = 0;  // a new front
    }
    QByteArray rest = data.sliced(pos).toByteArray();
    m_buffer = std::move(rest);
    return result;
}

std::vector<Message> MessageReceiver::flush()
{
    std::vector<Message> messages;
    if (!m_chatHeld) {
        return messages;
    }
    // The held line is everything kept: it starts with "s" and the digit.
    if (m_buffer.size() > 2) {
        messages.push_back(ChatLine{m_buffer[1] - '0', printable(QByteArrayView(m_buffer).sliced(2))});
    }
    reset();
    return messages;
}

bool MessageReceiver::mayStartMessage(QByteArrayView front) const
{
    switch (front[0]) {
    case 'h':
        return agreesWithMoveKey(front, 1);
    case 's':
        return front.size() < 2 || (front[1] >= '1' && front[1] <= '4');
    case 't':
        return m_side == Side::Host && m_joinPhaseOpen && agrees(front, kJoinKey);
    case 'b':
        return m_side == Side::Joined && fitsDealShape(front, kDealLength);
    case 'a':
        return m_side == Side::Joined && agrees(front, kAbortKey);
    case 'c': {
        if (m_side != Side::Joined || !agrees(front, kConnectKey)) {
            return false;
        }
        if (front.size() <= kConnectKey.size()) {
            return true;
        }
        const char which = front[kConnectKey.size()];
        return which >= '2' && which <= '4';
    }
    default:
        return false;
    }
}

MessageReceiver::Step MessageReceiver::dropToNextStart(QByteArrayView front) const
{
    qsizetype n = 1;
    while (n < front.size() && !mayStartMessage(front.sliced(n))) {
        ++n;
    }
    return Step::drop(n);
}

MessageReceiver::Step MessageReceiver::directStep(QByteArrayView front)
{
    if (!mayStartMessage(front)) {
        return dropToNextStart(front);
    }
    // A fixed message that fails its checks once whole is a broken rule.
    const auto fixed = [](qsizetype length, const auto& parsed) {
        return parsed ? Step{length, Message{*parsed}} : Step{length, Message{Broken{}}};
    };
    switch (front[0]) {
    case 'h':
        if (front.size() < kMoveLength) {
            return Step::hold();
        }
        return fixed(kMoveLength, parseMove(front.first(kMoveLength)));
    case 's':
        return chatStep(front);
    case 't':
        if (front.size() < kJoinRequestLength) {
            return Step::hold();
        }
        return Step::take(kJoinRequestLength, parseJoinRequest(front.first(kJoinRequestLength)));
    case 'b':
        if (front.size() < kDealLength) {
            return Step::hold();
        }
        return fixed(kDealLength, parseDeal(front.first(kDealLength)));
    case 'a':
        if (front.size() < kAbortKey.size()) {
            return Step::hold();
        }
        return Step{kAbortKey.size(), Abort{}};
    default: {  // 'c'
        if (front.size() <= kConnectKey.size()) {
            return Step::hold();
        }
        const bool accepted = front[kConnectKey.size()] == '2';
        const qsizetype length = accepted ? kJoinAcceptedLength : kNamesUpdatedLength;
        if (front.size() < length) {
            return Step::hold();
        }
        if (accepted) {
            return Step::take(length, parseJoinAccepted(front.first(length)));
        }
        return Step::take(length, parseNamesUpdated(front.first(length)));
    }
    }
}

MessageReceiver::Step MessageReceiver::chatStep(QByteArrayView front)
{
    // The line is character 3 on; it has at least one character, so the
    // earliest place another message can end it is the fourth.
    constexpr qsizetype kFirstEnd = 3;
    const qsizetype longest = m_side == Side::Joined ? kDealLength : kMoveLength;
    for (qsizetype p = std::max(kFirstEnd, m_chatScanned); p < front.size(); ++p) {
        if (startsCompleteMessage(front.sliced(p))) {
            return {p, ChatLine{front[1] - '0', printable(front.sliced(2, p - 2))}};
        }
    }
    // Where a message had all its characters and was not there, none will
    // be: the next read looks only at the places that were still short.
    m_chatScanned = std::max(kFirstEnd, front.size() - longest + 1);
    m_chatHeld = true;
    return Step::hold();
}

bool MessageReceiver::startsCompleteMessage(QByteArrayView rest) const
{
    // The whole shape, filling and all: rebuilt from its fields, the
    // message must read exactly as it arrived.
    switch (rest[0]) {
    case 'h': {
        if (rest.size() < kMoveLength || !agreesWithMoveKey(rest, 5)) {
            return false;
        }
        const QByteArrayView move = rest.first(kMoveLength);
        const auto parsed = parseMove(move);
        return parsed && buildMove(parsed->move, parsed->sender) == move;
    }
    case 'b': {
        if (m_side != Side::Joined || rest.size() < kDealLength ||
            !fitsDealShape(rest, kDealLength)) {
            return false;
        }
        const QByteArrayView deal = rest.first(kDealLength);
        const auto parsed = parseDeal(deal);
        return parsed && buildDeal(parsed->deck, parsed->rules) == deal;
    }
    default:
        return false;
    }
}

MessageReceiver::Step MessageReceiver::relayStep(QByteArrayView front)
{
    if (m_skippingDealTail) {
        qsizetype n = 0;
        while (n < front.size() && isDealTail(front[n])) {
            ++n;
        }
        if (n > 0) {
            return Step::drop(n);
        }
        m_skippingDealTail = false;
    }
    if (fitsDealShape(front, kRelayDealLength)) {
        if (front.size() < kRelayDealLength) {
            return Step::hold();
        }
        m_skippingDealTail = true;
        const auto deal = parseRelayDeal(front.first(kRelayDealLength));
        return deal ? Step{kRelayDealLength, Message{*deal}}
                    : Step{kRelayDealLength, Message{Broken{}}};
    }
    if (front.size() < kRelayFrameLength) {
        return Step::hold();
    }
    return Step{kRelayFrameLength, parseRelayFrame(front.first(kRelayFrameLength))};
}

}  // namespace olk::net
