// Keeps SDL's D-Bus start from forking while another thread runs. Asked for
// the session bus where none is set or listening, libdbus starts one of its
// own ("autolaunch"): it forks and execs dbus-launch. A fork while the task's
// thread runs beside the display's may leave the child waiting forever on a
// lock that thread held (a sanitizer's allocator does), and the parent with it.
#ifndef GLYVANT_PLATFORM_HOST_SESSION_BUS_H
#define GLYVANT_PLATFORM_HOST_SESSION_BUS_H

namespace platform::host {

// Whether libdbus would autolaunch a session bus: no address is set (an
// empty one is an address too) and no socket of this user's is at
// `runtimeDir`/bus.
bool SessionBusAutolaunches(const char* address, const char* runtimeDir);

// Where it would, sets an address that connects to nothing, so that SDL
// goes on without D-Bus, as it does when the autolaunch fails. A bus
// autolaunched for the program would hold none of the services SDL asks
// for (input methods, screen saver), and would outlive it. To be called
// while the process has one thread: it changes the environment.
void KeepSessionBusFromAutolaunching();

}  // namespace platform::host

#endif
