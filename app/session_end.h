#pragma once

#include <QObject>
#include <functional>

namespace olk {

// Calls `onEnd` from the event loop, while `context` lives, when the process
// gets SIGTERM (the desktop session ends, `kill`), SIGINT (Ctrl+C in its
// terminal) or SIGHUP (its terminal closed): the game then ends as "Exit"
// ends it, saving what Exit saves. A second such signal before the program
// has ended ends it at once, as the signal's default does, so a program
// that cannot finish can still be stopped. False when the signals could
// not be watched (the program then ends on them as before).
bool watchSessionEnd(QObject* context, std::function<void(int signal)> onEnd);

// Gives the three signals their default actions back.
void stopWatchingSessionEnd();

}  // namespace olk
