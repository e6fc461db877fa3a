#include "net/direct_link.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "core/seats.h"

namespace olk::net {
namespace {

// A host and up to three joined players over loopback, each with its own
// session, as four machines would be.
class Match : public ::testing::Test {
protected:
    struct Joined {
        std::unique_ptr<GameSession> session;
        std::unique_ptr<JoinLink> link;
        bool aborted = false;
        std::vector<std::pair<int, QByteArray>> chat;
    };

    Match() : host(Rng(11)), hostLink(host)
    {
        hostLink.setHostName("Hostname");
        QObject::connect(&hostLink, &HostLink::peerLost, [this] { hostLost = true; });
        QObject::connect(&hostLink, &HostLink::joinedPlayerLeft, [this] { ++waitingRestarts; });
        QObject::connect(&hostLink, &HostLink::chatReceived,
                         [this](int role, const QByteArray& line) {
                             hostChat.push_back({role, line});
                         });
        EXPECT_TRUE(hostLink.listen(0, QHostAddress::LocalHost));
    }

    Joined& join(const QByteArray& name)
    {
        auto joined = std::make_unique<Joined>();
        joined->session = std::make_unique<GameSession>(Rng(100 + players.size()));
        joined->link = std::make_unique<JoinLink>(*joined->session);
        Joined* raw = joined.get();
        QObject::connect(raw->link.get(), &JoinLink::matchAborted, [raw] { raw->aborted = true; });
        QObject::connect(raw->link.get(), &JoinLink::chatReceived,
                         [raw](int role, const QByteArray& line) {
                             raw->chat.push_back({role, line});
                         });
        const int before = hostLink.joinedPlayers();
        raw->link->connectToHost("127.0.0.1", hostLink.port(), name, {name.toStdString(), 0, 0, 0});
        EXPECT_TRUE(QTest::qWaitFor([&] { return raw->link->isAccepted(); }, 5000));
        EXPECT_EQ(hostLink.joinedPlayers(), before + 1);
        players.push_back(std::move(joined));
        return *raw;
    }

    // Every participant whose local seat is to move plays it as the
    // computer would, announcing it; the host's computer seats play on its
    // ticks. Until every table reached the end of the deal.
    void playDeal()
    {
        host.pressFirstButton();  // "To Begin"
        for (int guard = 0; guard < 2000 && !allDealsOver(); ++guard) {
            const int before = totalMoves();
            if (turn::seatOf(host.engine().state().turnState) == kLocalSeat) {
                host.engine().playComputerAction(true);
            } else {
                host.onTick();
            }
            for (auto& joined : players) {
                GameEngine& engine = joined->session->engine();
                if (turn::seatOf(engine.state().turnState) == kLocalSeat &&
                    engine.state().playPhase == 2) {
                    engine.playComputerAction(true);
                }
            }
            if (totalMoves() == before) {
                QTest::qWait(2);
            }
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(allDealsOver());
    }

    bool allDealsOver() const
    {
        bool over = host.engine().state().turnState == turn::kDealOver;
        for (const auto& joined : players) {
            over = over && joined->session->engine().state().turnState == turn::kDealOver;
        }
        return over;
    }

    int totalMoves() const
    {
        int moves = host.engine().state().moveCount;
        for (const auto& joined : players) {
            moves += joined->session->engine().state().moveCount;
        }
        return moves;
    }

    // The balance of `role` as `session`, of role `ownRole`, sees it.
    static int balanceOf(const GameSession& session, int ownRole, int role)
    {
        return session.engine().state().players[seatOfRole(ownRole, role)].balance;
    }

    // A raw connection to the host that has joined as `name`.
    std::unique_ptr<QTcpSocket> rawJoin(const QByteArray& name)
    {
        auto socket = std::make_unique<QTcpSocket>();
        const int before = hostLink.joinedPlayers();
        socket->connectToHost("127.0.0.1", hostLink.port());
        EXPECT_TRUE(socket->waitForConnected(2000));
        socket->write(buildJoinRequest(name));
        EXPECT_TRUE(QTest::qWaitFor([&] { return hostLink.joinedPlayers() == before + 1; }, 2000));
        return socket;
    }

    GameSession host;
    HostLink hostLink;
    bool hostLost = false;
    int waitingRestarts = 0;
    std::vector<std::pair<int, QByteArray>> hostChat;
    std::vector<std::unique_ptr<Joined>> players;
};

TEST_F(Match, WholeMatchesWithOneTwoAndThreeJoinedPlayersEndAlike)
{
    for (int joinedCount = 1; joinedCount <= 3; ++joinedCount) {
        SCOPED_TRACE(testing::Message() << joinedCount << " joined");
        players.clear();
        hostLink.close();
        ASSERT_TRUE(hostLink.listen(0, QHostAddress::LocalHost));
        const char* names[] = {"Alexander", "Bo", "Cleo"};
        for (int i = 0; i < joinedCount; ++i) {
            join(names[i]);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.joinedPlayers() == joinedCount; }, 2000));
        hostLink.startMatch({"Hostname", 0, 0, 0});
        // Everybody sees the same four names, each at the seat of its view.
        const NameBlock block = hostLink.names();
        EXPECT_EQ(block[2], "Alex");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const auto& joined : players) {
                    if (joined->session->engine().setup().awaitingFirstDeal) {
                        return false;
                    }
                }
                return true;
            },
            2000));
        for (std::size_t i = 0; i < players.size(); ++i) {
            const int role = static_cast<int>(i) + 2;
            const TableState& st = players[i]->session->engine().state();
            const std::string expected[] = {"", "Host", "Alex", joinedCount >= 2 ? "Bo" : "PC",
                                            joinedCount >= 3 ? "Cleo" : "PC"};
            for (int r = 1; r <= 4; ++r) {
                if (r != role) {
                    EXPECT_EQ(st.players[seatOfRole(role, r)].name, expected[r])
                        << role << "/" << r;
                }
            }
        }
        for (int deal = 1; deal <= 4; ++deal) {
            playDeal();
            if (deal < 4) {
                host.pressFirstButton();  // "Next game", the host's alone
            }
        }
        EXPECT_TRUE(host.engine().state().matchOver);
        for (std::size_t i = 0; i < players.size(); ++i) {
            const int role = static_cast<int>(i) + 2;
            EXPECT_TRUE(players[i]->session->engine().state().matchOver);
            for (int r = 1; r <= 4; ++r) {
                EXPECT_EQ(balanceOf(*players[i]->session, role, r), balanceOf(host, 1, r))
                    << "role " << r << " seen by role " << role;
            }
            EXPECT_FALSE(players[i]->aborted);
        }
        EXPECT_FALSE(hostLost);
        // Leaving once the match is over is no loss.
        players.clear();
        QTest::qWait(50);
        EXPECT_FALSE(hostLost);
    }
}

TEST_F(Match, ChatGoesToEveryoneButItsWriter)
{
    join("Anna");
    join("Bert");
    join("Cora");
    players[1]->link->sendChat("hi all");  // role 3
    ASSERT_TRUE(QTest::qWaitFor([&] { return !players[0]->chat.empty(); }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !players[2]->chat.empty(); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(players[0]->chat[0], (std::pair<int, QByteArray>{3, "hi all"}));
    EXPECT_EQ(players[2]->chat[0], (std::pair<int, QByteArray>{3, "hi all"}));
    EXPECT_TRUE(players[1]->chat.empty()) << "never back to its writer";
    ASSERT_EQ(hostChat.size(), 1u);
    hostLink.sendChat("hello");
    ASSERT_TRUE(QTest::qWaitFor([&] { return players[1]->chat.size() == 1; }, 2000));
    EXPECT_EQ(players[1]->chat[0], (std::pair<int, QByteArray>{1, "hello"}));
}

// Chat lines hold any words. Lines that read like moves, sent by every
// participant in the middle of play, neither end the match nor lose a move,
// and each arrives once, whole.
TEST_F(Match, ChatWithMoveWordsKeepsTheMatchGoing)
{
    join("Anna");
    join("Bert");
    hostLink.startMatch({"Hostname", 0, 0, 0});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !players[1]->session->engine().setup().awaitingFirstDeal; }, 2000));
    // The lines go out just before the moves of the first deal.
    const QByteArray lines[] = {"I htake it", "hbegin soon", "hputskucha?", "hmakeknock now"};
    EXPECT_EQ(players[0]->link->sendChat(lines[0]), lines[0]);
    players[1]->link->sendChat(lines[1]);
    hostLink.sendChat(lines[2]);
    QTest::qWait(50);
    hostLink.sendChat(lines[3]);
    for (int deal = 1; deal <= 4; ++deal) {
        playDeal();
        if (deal < 4) {
            host.pressFirstButton();
        }
    }
    // The host spaces the lines it passes on.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return players[0]->chat.size() >= 3 && players[1]->chat.size() >= 3; }, 3000));
    QTest::qWait(HostLink::kChatGapMs);
    EXPECT_FALSE(hostLost);
    for (const auto& joined : players) {
        EXPECT_FALSE(joined->aborted);
        EXPECT_TRUE(joined->session->engine().state().matchOver);
    }
    // Lines of different writers may come in either order.
    using Lines = std::vector<std::pair<int, QByteArray>>;
    const auto sorted = [](Lines got) {
        std::sort(got.begin(), got.end());
        return got;
    };
    EXPECT_EQ(sorted(hostChat), sorted({{2, lines[0]}, {3, lines[1]}}));
    EXPECT_EQ(sorted(players[0]->chat), sorted({{1, lines[2]}, {1, lines[3]}, {3, lines[1]}}));
    EXPECT_EQ(sorted(players[1]->chat), sorted({{1, lines[2]}, {1, lines[3]}, {2, lines[0]}}));
}

// TCP may cut a line anywhere; the line is still one, shown and passed on
// once. The host's own lines sent one right after the other stay apart.
TEST_F(Match, ALineCutByTcpIsOneLine)
{
    auto writer = rawJoin("Anna");
    Joined& bert = join("Bert");
    writer->write("s2Hel");
    writer->flush();
    QTest::qWait(30);
    writer->write("lo!");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bert.chat.empty(); }, 2000));
    QTest::qWait(2 * MessageReceiver::kChatQuietMs);
    using Lines = std::vector<std::pair<int, QByteArray>>;
    EXPECT_EQ(hostChat, (Lines{{2, "Hello!"}}));
    EXPECT_EQ(bert.chat, (Lines{{2, "Hello!"}}));

    bert.chat.clear();
    hostLink.sendChat("one");
    hostLink.sendChat("two");
    hostLink.sendChat("three");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bert.chat.size() >= 3; }, 3000));
    QTest::qWait(2 * MessageReceiver::kChatQuietMs);
    EXPECT_EQ(bert.chat, (Lines{{1, "one"}, {1, "two"}, {1, "three"}}));
}

// What the code page cannot carry goes as "?", and a line longer than a
// line may be is cut: the sender is told what the others read.
TEST_F(Match, TheSenderSeesWhatTheOthersRead)
{
    Joined& anna = join("Anna");
    const QByteArray line = "okthen this is far too long";
    const QByteArray read = chatAsRead(line);
    EXPECT_EQ(read, "ok?then this is");
    EXPECT_EQ(hostLink.sendChat(line), read);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anna.chat.empty(); }, 2000));
    EXPECT_EQ(anna.chat.front().second, read);
    EXPECT_EQ(anna.link->sendChat(line), read);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hostChat.empty(); }, 2000));
    EXPECT_EQ(hostChat.front().second, read);
    EXPECT_EQ(relayChatAsRead("tea#time"), "tea") << "a relay line ends at its first #";
    EXPECT_EQ(hostLink.sendChat(""), QByteArray()) << "nothing to send, nothing to show";
}

// Connections that never join are closed after the deadline, at most a few
// wait at once (the oldest go first), and a real player still gets in.
TEST_F(Match, ConnectionsThatNeverJoinAreClosed)
{
    hostLink.setJoinDeadlineMs(400);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    int closed = 0;
    for (int i = 0; i < 3 * HostLink::kMaxUnjoined; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QObject::connect(socket.get(), &QTcpSocket::disconnected, [&closed] { ++closed; });
        socket->connectToHost("127.0.0.1", hostLink.port());
        ASSERT_TRUE(socket->waitForConnected(2000));
        idle.push_back(std::move(socket));
        QCoreApplication::processEvents();
        EXPECT_LE(hostLink.unjoinedConnections(), HostLink::kMaxUnjoined);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed >= 2 * HostLink::kMaxUnjoined; }, 3000))
        << "the oldest made room";
    EXPECT_EQ(idle.front()->state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hostLink.unjoinedConnections() == 0; }, 3000))
        << "the rest went at their deadline";
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed == 3 * HostLink::kMaxUnjoined; }, 3000));
    join("Anna");
    QTest::qWait(600);
    EXPECT_EQ(hostLink.joinedPlayers(), 1) << "a joined player has no deadline";
    EXPECT_FALSE(hostLost);

    // Once the match runs, a connection that never joined has no place.
    auto late = std::make_unique<QTcpSocket>();
    late->connectToHost("127.0.0.1", hostLink.port());
    ASSERT_TRUE(late->waitForConnected(2000));
    QTest::qWait(20);
    hostLink.startMatch({"Host", 0, 0, 0});
    EXPECT_EQ(hostLink.unjoinedConnections(), 0);
}

// Out of descriptors, the host pauses accepting and tries again a little
// later: it neither spins nor falls over, and takes the waiting
// connections in once it can.
TEST_F(Match, RunningOutOfDescriptorsPausesAccepting)
{
    std::vector<std::unique_ptr<QTcpSocket>> waiting;
    for (int i = 0; i < 4; ++i) {
        waiting.push_back(std::make_unique<QTcpSocket>());
        waiting.back()->connectToHost("127.0.0.1", hostLink.port());
        ASSERT_TRUE(waiting.back()->waitForConnected(2000));  // in the listen queue
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The lowest free descriptor becomes the limit: no new one can be had.
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QTest::qWait(1000);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    setrlimit(RLIMIT_NOFILE, &saved);
    const auto seconds = [](const rusage& r) {
        return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
               static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    };
    EXPECT_LT(seconds(after) - seconds(before), 0.3) << "CPU seconds while out of descriptors";
    EXPECT_EQ(hostLink.unjoinedConnections(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hostLink.unjoinedConnections() == 4; }, 3000))
        << "taken in once descriptors are free again";
}

// A player who leaves before "Ok" ends only the waiting: the host hears
// of it, the others are sent away, and places are given from role 2 again.
TEST_F(Match, LeavingBeforeTheStart)
{
    join("Anna");
    Joined& bert = join("Bert");
    players.front().reset();  // Anna's program ends
    EXPECT_TRUE(QTest::qWaitFor([&] { return waitingRestarts == 1; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bert.aborted; }, 3000)) << "Bert is told";
    EXPECT_EQ(hostLink.joinedPlayers(), 0);
    EXPECT_FALSE(hostLost);
    Joined& cleo = join("Cleo");
    EXPECT_EQ(cleo.link->role(), 2);
    EXPECT_EQ(hostLink.names()[2], "Cleo");
    EXPECT_EQ(hostLink.names()[3], "PC  ");

    // The only one leaving is told too.
    players.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return waitingRestarts == 2; }, 3000));
    EXPECT_FALSE(hostLost);
}

// A deal that cannot be (a card twice, points not the card's) or a move
// that cannot be read ends the match on the joined side at once, instead of
// leaving it waiting for the host.
TEST(JoinedPlayer, ABrokenMessageFromTheHostEndsTheMatch)
{
    const QByteArray goodDeal = [] {
        DeckCells deck;
        for (int n = 1; n <= kDeckCards; ++n) {
            deck[n] = cardFromNumber(n);
        }
        return buildDeal(deck, {});
    }();
    const QByteArray broken[] = {
        QByteArray(goodDeal).replace(3, 2, goodDeal.mid(1, 2)),  // the first card twice
        QByteArray(goodDeal).replace(209, 2, "09"),              // a two worth 9
        "htake7#### ######### ######### #####1",                 // no such source
    };
    for (const QByteArray& message : broken) {
        QTcpServer fakeHost;
        ASSERT_TRUE(fakeHost.listen(QHostAddress::LocalHost, 0));
        GameSession session(Rng(3));
        JoinLink link(session);
        bool aborted = false;
        QObject::connect(&link, &JoinLink::matchAborted, [&aborted] { aborted = true; });
        link.connectToHost("127.0.0.1", fakeHost.serverPort(), "Anna", {"Anna", 0, 0, 0});
        ASSERT_TRUE(fakeHost.waitForNewConnection(2000));
        QTcpSocket* toPlayer = fakeHost.nextPendingConnection();
        NameBlock names;
        for (QByteArray& name : names) {
            name = "PC  ";
        }
        toPlayer->write(buildJoinAccepted(2, names));
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.isAccepted(); }, 2000));
        if (message.startsWith('h')) {
            toPlayer->write(goodDeal);
        }
        toPlayer->write(message);
        EXPECT_TRUE(QTest::qWaitFor([&] { return aborted; }, 2000)) << message.left(12).toStdString();
    }
}

// A peer that does not follow the rules ends the match; it never moves a
// seat that is not its own.
TEST_F(Match, AMoveOutOfTurnEndsTheMatch)
{
    join("Anna");
    // Role 3 is a hand-written peer: it joins properly, then cheats.
    QTcpSocket rogue;
    rogue.connectToHost("127.0.0.1", hostLink.port());
    ASSERT_TRUE(rogue.waitForConnected(2000));
    rogue.write(buildJoinRequest("Evil"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.joinedPlayers() == 2; }, 2000));
    hostLink.startMatch({"Host", 0, 0, 0});
    host.pressFirstButton();
    // Play on until it is not seat 1's (role 3's) turn, then role 3 moves.
    while (turn::seatOf(host.engine().state().turnState) == seatOfRole(1, 3)) {
        host.engine().playComputerAction(true);
    }
    const int movesBefore = host.engine().state().moveCount;
    rogue.write(buildMove({MoveKind::Take, 2, kEmptyCard}, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostLost; }, 2000));
    EXPECT_EQ(host.engine().state().moveCount, movesBefore);
    EXPECT_TRUE(QTest::qWaitFor([&] { return players[0]->aborted; }, 2000))
        << "the others hear \"abort\"";
}

// The window closes the link as soon as it hears of a loss, while the link is
// still reading the message that caused it.
TEST_F(Match, ClosingTheLinkFromItsOwnLossIsSafe)
{
    QObject::connect(&hostLink, &HostLink::peerLost, [this] { hostLink.close(); });
    QTcpSocket rogue;
    rogue.connectToHost("127.0.0.1", hostLink.port());
    ASSERT_TRUE(rogue.waitForConnected(2000));
    rogue.write(buildJoinRequest("Evil"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.joinedPlayers() == 1; }, 2000));
    hostLink.startMatch({"Host", 0, 0, 0});
    // A begin from a joined player, and more behind it in the same read.
    rogue.write(buildMove({MoveKind::Begin, 0, kEmptyCard}, 2) +
                buildMove({MoveKind::Knock, 0, kEmptyCard}, 2) + buildChat(2, "x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostLost; }, 2000));
    EXPECT_EQ(hostLink.joinedPlayers(), 0);
    EXPECT_TRUE(hostLink.listen(0, QHostAddress::LocalHost)) << "and it can host again";
}

// A link that goes after the next one took its place leaves the session
// with the new one.
TEST_F(Match, ALinkGoingLateLeavesTheNewOneInPlace)
{
    GameSession session(Rng(1));
    auto old = std::make_unique<JoinLink>(session);
    JoinLink fresh(session);
    old.reset();
    EXPECT_EQ(session.engine().link(), &fresh);
}

TEST_F(Match, AFourthJoinIsTurnedAway)
{
    join("Anna");
    join("Bert");
    join("Cora");
    JoinLink extra(*players[0]->session);  // any session will do: it never gets in
    bool refused = false;
    QObject::connect(&extra, &JoinLink::noGamesFound, [&refused] { refused = true; });
    extra.connectToHost("127.0.0.1", hostLink.port(), "Dora", {"Dora", 0, 0, 0});
    EXPECT_TRUE(QTest::qWaitFor([&] { return refused; }, 3000));
    EXPECT_EQ(hostLink.joinedPlayers(), 3);
    EXPECT_FALSE(hostLost);
}

TEST_F(Match, AJoinedPlayerLeavingMidMatch)
{
    join("Anna");
    hostLink.startMatch({"Host", 0, 0, 0});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !players[0]->session->engine().setup().awaitingFirstDeal; }, 2000));
    players.clear();  // the player's program ends
    EXPECT_TRUE(QTest::qWaitFor([&] { return hostLost; }, 3000));
}

TEST_F(Match, TheHostLeavingMidMatch)
{
    Joined& anna = join("Anna");
    hostLink.startMatch({"Host", 0, 0, 0});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !anna.session->engine().setup().awaitingFirstDeal; }, 2000));
    hostLink.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return anna.aborted; }, 3000));
}

}  // namespace
}  // namespace olk::net
