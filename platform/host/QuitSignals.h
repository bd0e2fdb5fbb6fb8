// SIGINT and SIGTERM as the sdl host's quit while it waits on the display's
// connection itself: each signal writes a byte to a pipe that the wait polls
// beside the connection, so a signal that comes between two waits (while the
// program paints, say) ends the next wait at once instead of being noticed
// only when the display next sends something.
#ifndef GLYVANT_PLATFORM_HOST_QUITSIGNALS_H
#define GLYVANT_PLATFORM_HOST_QUITSIGNALS_H

namespace platform::host {

// Catches SIGINT and SIGTERM from now on (set up once a process, in place
// of SDL's own handlers); false when the pipe cannot be made.
bool CatchQuitSignals();

// The pipe's end to poll: readable while a signal waits to be taken; -1
// before CatchQuitSignals.
int QuitSignalFd();

// True when a signal came since the last call; takes it.
bool TakeQuitSignal();

}  // namespace platform::host

#endif
