#include "app/session_end.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>

namespace olk {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler only writes the signal's number into one end of a socket
// pair (what a signal handler may safely do); the event loop reads it from
// the other.
int wakeUp[2] = {-1, -1};
std::atomic<int> signalsSeen{0};

void onSignal(int signal)
{
    if (signalsSeen.fetch_add(1) >= 1) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &number, 1);
}

}  // namespace

bool watchSessionEnd(QObject* context, std::function<void(int signal)> onEnd)
{
    if (wakeUp[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeUp) != 0) {
        wakeUp[0] = wakeUp[1] = -1;
        return false;
    }
    signalsSeen = 0;
    auto* notifier = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [notifier, onEnd = std::move(onEnd)] {
                         char number = 0;
                         if (::read(wakeUp[1], &number, 1) != 1) {
                             return;
                         }
                         notifier->setEnabled(false);  // once: the program is ending
                         onEnd(static_cast<unsigned char>(number));
                     });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        if (sigaction(signal, &action, nullptr) != 0) {
            stopWatchingSessionEnd();
            return false;
        }
    }
    return true;
}

void stopWatchingSessionEnd()
{
    for (const int signal : kSignals) {
        std::signal(signal, SIG_DFL);
    }
}

}  // namespace olk
