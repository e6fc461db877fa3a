// Whole network matches over loopback, two ways:
//
// BM_LoopbackMatch: a host and three joined players, each with its own
// session and TCP connection, in one process; the players join anew for
// every match. Reports matches a second and how long a joined player's move
// takes to be applied by the host and the two other joined players (median
// and 99th percentile).
//
// BM_BotMatch: the host in this process, and three olk-bot processes that
// join it, a new three for every match, as people on other machines would.
// Reports matches a second (starting the three programs included) and the
// turn round trip of a bot's move: from the moment the host has applied the
// move before it, and passed it on, to the moment the host has applied the
// bot's own (median and 99th percentile). That is the message to the bot,
// the bot's deciding, and its move back.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "net/direct_link.h"

namespace {

using namespace olk;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "olk_net_match_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct Table {
    GameSession host{Rng(1)};
    net::HostLink hostLink{host};
    std::vector<std::unique_ptr<GameSession>> sessions;
    std::vector<std::unique_ptr<net::JoinLink>> links;

    Table()
    {
        hostLink.setHostName("Host");
        hostLink.listen(0, QHostAddress::LocalHost);
        for (int i = 0; i < 3; ++i) {
            sessions.push_back(std::make_unique<GameSession>(Rng(10 + i)));
            links.push_back(std::make_unique<net::JoinLink>(*sessions.back()));
            const QByteArray name = QByteArray("Bot") + char('1' + i);
            links.back()->connectToHost("127.0.0.1", hostLink.port(), name,
                                        {name.toStdString(), 0, 0, 0});
            while (!links.back()->isAccepted()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            }
        }
    }

    std::vector<GameEngine*> engines()
    {
        std::vector<GameEngine*> all{&host.engine()};
        for (auto& session : sessions) {
            all.push_back(&session->engine());
        }
        return all;
    }

    // Where a table stands, the same in every participant's view: every
    // move changes it (a take the deck or the pile, a discard the pile).
    static std::tuple<int, int, int, int> position(const GameEngine& engine)
    {
        const TableState& st = engine.state();
        return {st.gameDeals, st.moveCount, st.pileCount, st.nextDeckIndex};
    }

    // Plays one whole match; the latencies of the joined players' moves, in
    // microseconds, go to `latencies`.
    void playMatch(std::vector<double>& latencies)
    {
        hostLink.startMatch({"Host", 0, 0, 0});
        const std::vector<GameEngine*> all = engines();
        auto settled = [&] {
            for (GameEngine* engine : all) {
                if (engine->setup().awaitingFirstDeal) {
                    return false;
                }
            }
            return true;
        };
        while (!settled()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        for (int deal = 1; deal <= 4; ++deal) {
            host.pressFirstButton();
            while (true) {
                bool over = true;
                for (GameEngine* engine : all) {
                    over = over && engine->state().turnState == turn::kDealOver;
                }
                if (over) {
                    break;
                }
                GameEngine& hostEngine = host.engine();
                if (turn::seatOf(hostEngine.state().turnState) == kLocalSeat) {
                    hostEngine.playComputerAction(true);
                }
                for (std::size_t i = 0; i < sessions.size(); ++i) {
                    GameEngine& engine = sessions[i]->engine();
                    if (turn::seatOf(engine.state().turnState) != kLocalSeat ||
                        engine.state().playPhase != 2) {
                        continue;
                    }
                    QElapsedTimer clock;
                    clock.start();
                    engine.playComputerAction(true);
                    // Until everybody else applied it: nobody else moves
                    // meanwhile, so every table then stands where this one does.
                    const auto target = position(engine);
                    auto applied = [&] {
                        for (GameEngine* other : all) {
                            if (position(*other) != target) {
                                return false;
                            }
                        }
                        return true;
                    };
                    while (!applied()) {
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
                    }
                    latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
                }
                host.onTick();
                QCoreApplication::processEvents();
            }
            if (deal < 4) {
                host.pressFirstButton();  // "Next game"
            }
        }
    }
};

void BM_LoopbackMatch(benchmark::State& state)
{
    application();
    std::vector<double> latencies;
    for (auto _ : state) {
        // A match is played once: the players join anew for the next one.
        Table table;
        table.playMatch(latencies);
    }
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        state.counters["move_us_median"] = latencies[latencies.size() / 2];
        state.counters["move_us_p99"] = latencies[latencies.size() * 99 / 100];
    }
    state.counters["matches_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoopbackMatch)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times each remote seat's action as the host sees the table change, in
// play only (the first turn of a deal waits for the deal and "To Begin"):
// from the turn's start to the host's having applied the bot's take or
// knock.
class TurnClock : public TableObserver {
public:
    explicit TurnClock(const GameEngine& engine) : m_engine(engine) {}

    std::vector<double> turns;  // microseconds

    void showTurnArrow(int turnState) override
    {
        changed();
        // A bot's turn starts: it takes or knocks next.
        if (m_waiting == 0 && m_engine.state().playPhase == 2 && turn::isTakePhase(turnState) &&
            turn::seatOf(turnState) != kLocalSeat) {
            m_waiting = turnState;
            m_since.start();
        }
    }
    void showDeckAndPile() override { changed(); }
    void showPlate(int, const PlateView&) override { changed(); }
    void showDealCounter() override { changed(); }
    void dealEnded(const DealResult&) override { m_waiting = 0; }

private:
    void changed()
    {
        if (m_waiting != 0 && m_engine.state().turnState != m_waiting) {
            turns.push_back(static_cast<double>(m_since.nsecsElapsed()) / 1000.0);
            m_waiting = 0;
        }
    }

    const GameEngine& m_engine;
    int m_waiting = 0;
    QElapsedTimer m_since;
};

void BM_BotMatch(benchmark::State& state)
{
    application();
    std::vector<double> turns;
    std::uint64_t seed = 1;
    int incomplete = 0;
    for (auto _ : state) {
        GameSession host{Rng(seed++)};
        TurnClock clock(host.engine());
        host.setView(&clock);
        host.engine().setup().flyingCards = false;
        net::HostLink link(host);
        link.setHostName("Host");
        if (!link.listen(0, QHostAddress::LocalHost)) {
            state.SkipWithError("cannot listen on loopback");
            return;
        }
        std::vector<std::unique_ptr<QProcess>> bots;
        for (int i = 0; i < 3; ++i) {
            bots.push_back(std::make_unique<QProcess>());
            bots.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            bots.back()->start(QStringLiteral(OLK_BOT_PROGRAM),
                               {"--join", "127.0.0.1:" + QString::number(link.port()), "--name",
                                "Bot" + QString::number(i + 1)});
        }
        QElapsedTimer patience;
        patience.start();
        while (link.joinedPlayers() < 3 && patience.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        if (link.joinedPlayers() < 3) {
            state.SkipWithError("the bots did not join (is olk-bot built?)");
            return;
        }
        link.startMatch({"Host", 0, 0, 0});
        GameEngine& engine = host.engine();
        patience.restart();
        while (patience.elapsed() < 30000) {
            const TableState& st = engine.state();
            if (st.turnState == turn::kDealOver && st.matchOver) {
                break;
            }
            if (engine.buttons().firstEnabled &&
                (st.playPhase == 1 || st.turnState == turn::kDealOver)) {
                host.pressFirstButton();  // "To Begin", "Next game"
            } else if (st.playPhase == 2 && turn::seatOf(st.turnState) == kLocalSeat) {
                engine.playComputerAction(true);
            } else {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            }
        }
        incomplete += engine.state().matchOver ? 0 : 1;
        for (auto& bot : bots) {
            bot->waitForFinished(5000);
        }
        turns.insert(turns.end(), clock.turns.begin(), clock.turns.end());
        host.setView(nullptr);
    }
    std::sort(turns.begin(), turns.end());
    if (!turns.empty()) {
        state.counters["turn_us_median"] = turns[turns.size() / 2];
        state.counters["turn_us_p99"] = turns[turns.size() * 99 / 100];
    }
    state.counters["incomplete"] = incomplete;
    state.counters["matches_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotMatch)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
