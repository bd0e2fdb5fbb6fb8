// The sticky 16-bit status word shared by streams and memory blocks: the
// first error recorded stays until the owner clears it.
#ifndef GLYVANT_SUPPORT_QEV_STATUS_H
#define GLYVANT_SUPPORT_QEV_STATUS_H

#include <windows.h>

#include "support/QevObject.h"

class QevStatus : public virtual QevObject {
public:
    // The status codes and the conditions that set them.
    enum Code : WORD {
        ErrNone = 0,         // no error
        ErrUnsupported = 1,  // a device operation of the abstract stream was called
        ErrNoMemory = 2,     // a transfer buffer or memory block could not be allocated
        ErrOpenFailed = 3,   // opening or creating the file failed
        ErrReadFailed = 4,   // the system read call failed
        ErrWriteFailed = 5,  // the system write call failed
        ErrEndOfFile = 6,    // the system read call returned fewer bytes than asked
        ErrShortWrite = 7,   // the system write call wrote fewer bytes than asked
    };

    QevStatus() = default;

    WORD Status() const { return status; }
    // Stores the code only while no error is recorded: the first error sticks.
    // Recording ErrNone changes nothing.
    void RecordStatus(WORD code) {
        if (status == ErrNone) status = code;
    }

protected:
    // Back to ErrNone; only the owner decides when an error is forgotten.
    void ClearStatus() { status = ErrNone; }

private:
    WORD status = ErrNone;
};

#endif
