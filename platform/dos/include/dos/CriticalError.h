// The task's error mode and what an access to a drive that is not ready does
// while SEM_FAILCRITICALERRORS is clear: it asks the installed handler, and
// the default one, which is the only one today, writes one line to stderr
// and lets the access fail.
#ifndef GLYVANT_PLATFORM_CRITICAL_ERROR_H
#define GLYVANT_PLATFORM_CRITICAL_ERROR_H

namespace platform::dos {

// Shows the critical error (dosError, e.g. DOSERR_NOT_READY) for drive
// ('A' to 'Z') to the user. Returns true to retry the access, false to fail
// it with dosError. Called only while SEM_FAILCRITICALERRORS is clear.
using CriticalErrorHandler = bool (*)(char drive, int dosError);

// Installs a handler (nullptr restores the default); returns the previous one.
CriticalErrorHandler SetCriticalErrorHandler(CriticalErrorHandler handler);

// The SEM_ bits in effect; Exchange sets new ones and returns the old.
unsigned ErrorMode();
unsigned ExchangeErrorMode(unsigned mode);

// What an access to a drive that is not ready does: true to retry, false to
// fail (at once when SEM_FAILCRITICALERRORS is set).
bool CriticalErrorRetry(char drive, int dosError);

}  // namespace platform::dos

#endif
