#include "support/QevFileStream.h"

#include "support/DosServices.h"

namespace {

// Sharing flags of Open, first match wins: exclusive overrides deny-none.
struct SharingMapping {
    WORD flag;
    int openMode;
};
constexpr SharingMapping kSharing[] = {
    {QevFileStream::OpenExclusive, OF_SHARE_EXCLUSIVE},
    {QevFileStream::OpenDenyNone, OF_SHARE_DENY_NONE},
};

int AccessMode(WORD flags) {
    const WORD readWrite = QevFileStream::OpenRead | QevFileStream::OpenWrite;
    if ((flags & readWrite) == readWrite) return OF_READWRITE;
    if (flags & QevFileStream::OpenWrite) return OF_WRITE;
    return OF_READ;
}

int SharingMode(WORD flags) {
    for (const SharingMapping& mapping : kSharing)
        if (flags & mapping.flag) return mapping.openMode;
    return OF_SHARE_COMPAT;
}

// A critical DOS error (drive not ready, no disk) fails the file call instead
// of prompting the user. The previous mode is not restored.
void FailCriticalErrors() { SetErrorMode(SEM_FAILCRITICALERRORS); }

}  // namespace

QevFileStream::QevFileStream() {
    FailCriticalErrors();
    handle = HFILE_ERROR;
    SetBufferSize(512);
}

QevFileStream::QevFileStream(LPCSTR name, WORD flags, UINT bufferSize) {
    FailCriticalErrors();
    handle = HFILE_ERROR;
    Open(name, flags, bufferSize);
}

QevFileStream::~QevFileStream() { Close(); }

bool QevFileStream::IsOk() { return handle != HFILE_ERROR && Status() == ErrNone; }

WORD QevFileStream::DeviceTell(LONG& position) {
    if (Status() != ErrNone) return Status();
    position = _llseek(handle, 0, SeekCurrent);
    return ErrNone;
}

WORD QevFileStream::DeviceSeek(LONG offset, int origin) {
    // The result is ignored: a failed seek shows up in the transfer after it.
    if (Status() != ErrNone) return Status();
    _llseek(handle, offset, origin);
    return ErrNone;
}

// Note: as with Windows' own call, a successful read of exactly 65535 bytes
// cannot be told from HFILE_ERROR; the library never asks for that many.
WORD QevFileStream::DeviceRead(void* destination, UINT count, UINT& done) {
    done = 0;
    if (Status() != ErrNone) return Status();
    UINT result = _lread(handle, destination, count);
    if (result == UINT(HFILE_ERROR)) return ErrReadFailed;
    done = result;
    return done < count ? ErrEndOfFile : ErrNone;
}

WORD QevFileStream::DeviceWrite(const void* source, UINT count, UINT& done) {
    done = 0;
    if (Status() != ErrNone) return Status();
    UINT result = _lwrite(handle, source, count);
    if (result == UINT(HFILE_ERROR)) return ErrWriteFailed;
    done = result;
    return done < count ? ErrShortWrite : ErrNone;
}

QevFileStream& QevFileStream::Open(LPCSTR name, WORD flags, UINT bufferSize) {
    Close();
    ClearStatus();
    // "The current buffer's size" is the size of the block now serving as the
    // buffer: none after an unbuffered setting or a failed allocation.
    if (bufferSize != 0 && bufferSize != BufferSize() && !SetBufferSize(bufferSize))
        return *this;  // ErrNoMemory; no file is opened
    if ((flags & OpenCreate) && !(flags & (OpenRead | OpenWrite)))
        flags |= OpenRead | OpenWrite;
    int mode = AccessMode(flags) | SharingMode(flags);
    if (name == nullptr) {
        handle = HFILE_ERROR;  // no name is a failed open, not a system call
    } else if (flags & OpenCreate) {
        handle = _lcreat(name, 0);
        // _lcreat opens read-write in compatibility mode; any other mode
        // needs the new file opened again.
        if (handle != HFILE_ERROR && mode != OF_READWRITE) {
            _lclose(handle);
            handle = _lopen(name, mode);
        }
    } else {
        handle = _lopen(name, mode);
    }
    if (handle == HFILE_ERROR) RecordStatus(ErrOpenFailed);
    Seek(0, SeekStart);
    return *this;
}

QevFileStream& QevFileStream::Commit() {
    Flush();
    if (handle == HFILE_ERROR || !DosCommitFile(handle)) RecordStatus(ErrWriteFailed);
    return *this;
}

QevFileStream& QevFileStream::Close() {
    Flush();
    if (handle != HFILE_ERROR) {
        _lclose(handle);
        handle = HFILE_ERROR;
    }
    return *this;
}
