#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

#include "messages.h"

namespace olk::net {

// Cuts what one connection delivers back into messages (messages.h).
//
// TCP keeps the bytes but not the sends: one read may hold several messages,
// or part of one. The receiver keeps what it has not used yet and hands out
// each message once it is whole, in the order they arrived.
//
// Each connection has its own receiver, built for its side:
//   Host     what a joined player sends: the join request (only while the
//            host says joining is open), moves and chat lines.
//   Joined   what the host sends: acceptance, updated names, deals, moves,
//            chat lines and "abort".
//   Relay    what the tournament relay sends: 50-character frames.
// Whether a message is wanted now (an acceptance while not waiting for one,
// a second deal) is for the caller to decide; the receiver only frames and
// parses.
//
// On the direct connection a message is told by its start and has a fixed
// length, except a chat line, which has neither length nor end. The
// receiver decides where a line ends by two rules:
//
//   1. A line ends where a complete, valid message starts inside it: a move
//      with its exact "#" filling and role digit, and on the joined side a
//      whole deal (every card once, with its own rank and points, "И" or
//      "Л" flags). Anything less is words: "I htake it", "hbegin soon" and
//      "hputskucha?" are chat, and so are "abort" and "s3" inside a line.
//      So are the names of "connect3+" and "connect4+", which may be any
//      16 characters; they come only while players join, before anybody
//      may chat.
//   2. Otherwise a line that reached the end of the data is held, and goes
//      on with whatever arrives next, until the connection has been quiet
//      for kChatQuietMs: then the caller calls flush() and the whole held
//      text is the line. So "s2Hel" + "lo!" in two reads is one line,
//      "Hello!", shown and passed on once.
//
// A peer writes each line in one send call and a move in another, so a line
// split by TCP is completed within the quiet time, and a move that follows
// it ends it as soon as the move is whole. Two lines from one writer less
// than the quiet time apart read as one line; the host spaces the lines it
// passes on (direct_link.h) so that this never happens to its players.
//
// Moves, deals and the other fixed messages at the front of the data are
// read at the positions their format names (messages.h), filling unread.
// A move, a deal or any other fixed message that starts well but fails its
// checks once whole comes out as Broken (a join request or an acceptance
// that fails is only dropped). Bytes that cannot start a message of
// the side are dropped up to the next place where one can start; a tail that
// may still grow into a message is kept for the next read.
//
// At the relay, data is read in frames of 50 characters, each told by its
// first character (messages.h); a frame of any other kind is dropped whole.
// A deal is the exception: it is 313 characters or more, and the relay may
// send it alone, with its rule flags, or filled with "#"; after its 313th
// character, "#", "И" and "Л" are skipped until the next frame starts.
//
// At most 64 KiB may wait in the receiver at once (the unused tail plus the
// new read). A conforming peer never comes near it; beyond it, feed reports
// overflow, drops everything it held and hands out nothing, and the caller
// disconnects that peer.
class MessageReceiver {
public:
    enum class Side { Host, Joined, Relay };

    static constexpr qsizetype kMaxPending = 64 * 1024;
    // How long a connection stays quiet before a held chat line is taken
    // as complete.
    static constexpr int kChatQuietMs = 150;

    struct FeedResult {
        std::vector<Message> messages;
        bool overflow = false;
    };

    explicit MessageReceiver(Side side);

    Side side() const { return m_side; }

    // Host side: whether join requests are recognised (the host is waiting
    // for players). Off at first.
    void setJoinPhaseOpen(bool open) { m_joinPhaseOpen = open; }
    bool isJoinPhaseOpen() const { return m_joinPhaseOpen; }

    // Adds a read's bytes; returns every message now whole, in order.
    FeedResult feed(QByteArrayView bytes);

    // Whether a chat line waits for its end: the caller arms its quiet
    // timer while it does and calls flush() when the time is up.
    bool holdsChatLine() const { return m_chatHeld; }
    // The connection was quiet: the held chat line, if any, is complete.
    std::vector<Message> flush();

    // Bytes kept for the next read.
    qsizetype pendingSize() const { return m_buffer.size(); }

    // Forgets everything kept (a new connection).
    void reset();

private:
    struct Step;
    bool mayStartMessage(QByteArrayView front) const;
    Step dropToNextStart(QByteArrayView front) const;
    Step directStep(QByteArrayView front);
    Step chatStep(QByteArrayView front);
    bool startsCompleteMessage(QByteArrayView rest) const;
    Step relayStep(QByteArrayView front);

    Side m_side;
    bool m_joinPhaseOpen = false;
    bool m_skippingDealTail = false;
    // A chat line at the front of m_buffer waits for its end; positions
    // before m_chatScanned were looked at with all the data a message
    // starting there needs.
    bool m_chatHeld = false;
    qsizetype m_chatScanned = 0;
    QByteArray m_buffer;
};

}  // namespace olk::net
