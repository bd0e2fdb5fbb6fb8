// The end of the first present, seen from outside: a benchmark times the
// start from exec to the moment the window first shows its pixels without
// changing the program. When GLYVANT_MARK_PRESENT names a file, the host
// writes one line "presented NANOSECONDS" there (CLOCK_MONOTONIC, the clock
// of std::chrono::steady_clock) after its first present has completed, in
// one write, and never again. Unset or empty, nothing is written.
#ifndef GLYVANT_PLATFORM_HOST_PRESENTMARK_H
#define GLYVANT_PLATFORM_HOST_PRESENTMARK_H

#include <string>

namespace platform::host {

class PresentMark {
public:
    // Reads GLYVANT_MARK_PRESENT.
    PresentMark();
    // Called after each completed present; writes the mark the first time.
    // A file that cannot be written is reported once on stderr.
    void Presented();

private:
    std::string path_;  // empty once written, or when none was asked for
};

}  // namespace platform::host

#endif
