#include "dos/CriticalError.h"

#include <windows.h>

#include <cstdio>

namespace platform::dos {
namespace {

bool ReportToStderr(char drive, int dosError) {
    std::fprintf(stderr, "glyvant: drive %c: is not ready (DOS error %d); the access fails\n", drive,
                 dosError);
    return false;
}

struct ErrorState {
    unsigned mode = 0;
    CriticalErrorHandler handler = ReportToStderr;
};

ErrorState& State() {
    static ErrorState state;
    return state;
}

}  // namespace

CriticalErrorHandler SetCriticalErrorHandler(CriticalErrorHandler handler) {
    CriticalErrorHandler previous = State().handler;
    State().handler = handler ? handler : ReportToStderr;
    return previous;
}

unsigned ErrorMode() { return State().mode; }

unsigned ExchangeErrorMode(unsigned mode) {
    unsigned previous = State().mode;
    State().mode = mode;
    return previous;
}

bool CriticalErrorRetry(char drive, int dosError) {
    if (State().mode & SEM_FAILCRITICALERRORS) return false;
    return State().handler(drive, dosError);
}

}  // namespace platform::dos
