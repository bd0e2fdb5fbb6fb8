// The X11 display's connection under SDL's window, waited on directly. SDL's
// own wait sends the window an event of its own for each event it takes in
// (a round trip to the display per key press and per release), and each of
// its waits and polls reads the connection several times over. The sdl host
// instead asks the connection once whether input waits, sleeps in poll(2) on
// it, and has SDL take in what arrived.
#ifndef GLYVANT_PLATFORM_HOST_DISPLAYCONNECTION_H
#define GLYVANT_PLATFORM_HOST_DISPLAYCONNECTION_H

#include "SdlLibrary.h"

namespace platform::host {

class DisplayConnection {
public:
    // The connection of the window's display; false (and waiting is left to
    // SDL) where the display is not X11 or Xlib lacks a call this needs.
    bool Open(const SdlLibrary& sdl, SDL_Window* window);
    bool IsOpen() const { return display_ != nullptr; }

    // Sends the requests Xlib holds and says whether an event waits: queued
    // by Xlib already or readable now. Never blocks.
    bool HasInput() const;

    enum class Woke { Readable, TimedOut, Interrupted };
    // Sleeps until the connection has something to read, for up to timeoutMs
    // (kWaitForever: without a limit). Interrupted by a signal: SIGINT and
    // SIGTERM, caught from Open on (QuitSignals.h), also when one came before
    // the wait began.
    Woke Wait(int timeoutMs) const;

private:
    struct Calls;
    static const Calls* XlibCalls();
    const Calls* calls_ = nullptr;  // Xlib's, in the library SDL loaded
    void* display_ = nullptr;       // Xlib's Display
    int fd_ = -1;
};

}  // namespace platform::host

#endif
