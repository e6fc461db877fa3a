#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// A port nobody listens on right now.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// `openFiles`: the bot's limit of open files, when not 0.
std::unique_ptr<QProcess> startBot(const QStringList& arguments, rlim_t openFiles = 0)
{
    auto bot = std::make_unique<QProcess>();
    if (openFiles != 0) {
        bot->setChildProcessModifier([openFiles] {
            const rlimit limit{openFiles, openFiles};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    bot->setProcessEnvironment(env);
    bot->start(OLK_BOT_PROGRAM, arguments);
    EXPECT_TRUE(bot->waitForStarted(5000));
    return bot;
}

QStringList linesOf(QProcess& bot)
{
    return QString::fromUtf8(bot.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Four bots of one match print the same names, deals and balances, whatever
// their role, and each ends with "match complete".
TEST(Bot, FourBotsPlayOneMatchAndAgree)
{
    const QString port = QString::number(freePort());
    auto host = startBot({"--host", port, "--players", "3", "--name", "Hugo", "--seed", "7"});
    QCoreApplication::processEvents();
    QThread::msleep(300);
    std::vector<std::unique_ptr<QProcess>> joined;
    for (const char* name : {"Anna", "Bert", "Cora"}) {
        joined.push_back(startBot({"--join", "127.0.0.1:" + port, "--name", name}));
    }
    ASSERT_TRUE(host->waitForFinished(30000));
    EXPECT_EQ(host->exitCode(), 0) << host->readAllStandardError().toStdString();
    const QStringList hostLines = linesOf(*host);
    ASSERT_GE(hostLines.size(), 11);
    EXPECT_EQ(hostLines.front(), "role 1");
    EXPECT_EQ(hostLines.back(), "match complete");
    EXPECT_EQ(hostLines.filter(QRegularExpression("^deal \\d deck( \\S+){52}$")).size(), 4);
    EXPECT_EQ(hostLines.filter(QRegularExpression("^end \\d balances( -?\\d+){4}$")).size(), 4);
    QStringList roles;
    for (auto& bot : joined) {
        ASSERT_TRUE(bot->waitForFinished(30000));
        EXPECT_EQ(bot->exitCode(), 0);
        QStringList lines = linesOf(*bot);
        ASSERT_FALSE(lines.isEmpty());
        roles.append(lines.takeFirst());
        EXPECT_EQ(lines, hostLines.mid(1));
    }
    roles.sort();
    EXPECT_EQ(roles, (QStringList{"role 2", "role 3", "role 4"}));
}

TEST(Bot, NothingToJoinOrNobodyJoining)
{
    auto lonely = startBot({"--join", "127.0.0.1:" + QString::number(freePort())});
    ASSERT_TRUE(lonely->waitForFinished(10000));
    EXPECT_EQ(lonely->exitCode(), 2);
    EXPECT_TRUE(lonely->readAllStandardError().contains("no game"));

    auto host = startBot({"--host", QString::number(freePort()), "--wait-seconds", "0"});
    ASSERT_TRUE(host->waitForFinished(10000));
    EXPECT_EQ(host->exitCode(), 2);
    EXPECT_TRUE(host->readAllStandardError().contains("nobody joined"));

    for (const QStringList& bad :
         {QStringList{}, QStringList{"--host", "0"}, QStringList{"--join", "nowhere"},
          QStringList{"--host", "1", "--players", "4"}}) {
        auto bot = startBot(bad);
        ASSERT_TRUE(bot->waitForFinished(10000));
        EXPECT_EQ(bot->exitCode(), 2) << bad.join(' ').toStdString();
    }
}

// CPU seconds a process has used so far, from /proc.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The fields after the program's name, which ends with ")".
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();  // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A joined bot that waits for the host's deal sleeps: it wakes for what
// arrives, not in a loop.
TEST(Bot, WaitingForTheHostTakesNoCpu)
{
    QTcpServer silentHost;
    ASSERT_TRUE(silentHost.listen(QHostAddress::LocalHost, 0));
    auto bot = startBot({"--join", "127.0.0.1:" + QString::number(silentHost.serverPort())});
    ASSERT_TRUE(silentHost.waitForNewConnection(10000));
    QTcpSocket* toBot = silentHost.nextPendingConnection();
    // Taken in as role 2, and then nothing: no deal comes.
    toBot->write("connect2+2PC  Bot PC  PC  ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bot->readAllStandardOutput().contains("role 2"); },
                                10000));
    const double before = cpuSeconds(bot->processId());
    QTest::qWait(2000);
    const double used = cpuSeconds(bot->processId()) - before;
    ASSERT_GE(before, 0.0);
    EXPECT_LT(used, 0.3) << "CPU seconds in 2 s of waiting";
    bot->kill();
    bot->waitForFinished(5000);
}

// Thousands of connections that never say a word, at the usual limit of
// 1024 open files: the host bot holds only a few of them at a time, stays
// up, and a real player who comes afterwards plays the match through.
TEST(Bot, AHostUnderThousandsOfIdleConnectionsStillPlays)
{
    constexpr int kIdle = 2000;
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < kIdle + 200) {
        GTEST_SKIP() << "this process may not open " << kIdle << " sockets";
    }
    own.rlim_cur = std::max<rlim_t>(own.rlim_cur, kIdle + 200);
    setrlimit(RLIMIT_NOFILE, &own);

    const quint16 port = freePort();
    auto host = startBot({"--host", QString::number(port), "--players", "1", "--lan", "loopback",
                          "--seed", "5"},
                         1024);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QTcpSocket probe;
            probe.connectToHost("127.0.0.1", port);
            return probe.waitForConnected(200);
        },
        10000));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> idle;
    for (int i = 0; i < kIdle; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        idle.push_back(fd);
    }
    QThread::msleep(1500);
    EXPECT_EQ(host->state(), QProcess::Running) << host->readAllStandardError().toStdString();

    auto player = startBot({"--join", "127.0.0.1:" + QString::number(port), "--name", "Anna"});
    ASSERT_TRUE(player->waitForFinished(60000));
    ASSERT_TRUE(host->waitForFinished(10000));
    for (const int fd : idle) {
        close(fd);
    }
    EXPECT_EQ(host->exitCode(), 0) << host->readAllStandardError().toStdString();
    EXPECT_EQ(player->exitCode(), 0) << player->readAllStandardError().toStdString();
    EXPECT_EQ(linesOf(*player).back(), "match complete");
}

}  // namespace
