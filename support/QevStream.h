// A byte stream over an abstract device, with independent read and write
// positions served through one transfer buffer. Subclasses supply the five
// device operations; buffering, positioning and error state live here.
#ifndef GLYVANT_SUPPORT_QEV_STREAM_H
#define GLYVANT_SUPPORT_QEV_STREAM_H

#include <windows.h>

#include "support/QevMemBlock.h"
#include "support/QevObject.h"
#include "support/QevStatus.h"

class QevStream : public virtual QevObject, public virtual QevStatus {
public:
    // Buffer states.
    enum Mode : WORD {
        ModeIdle = 0,          // nothing loaded
        ModeReading = 1,       // validCount bytes of the device from bufferBase are loaded
        ModeWriting = 2,       // a changed range awaits a flush
        ModeRepositioned = 3,  // after a seek: loaded bytes stay usable, nothing left counted
    };
    // Seek origins, passed through to the device unchanged.
    enum Origin : int {
        SeekStart = 0,    // from the beginning
        SeekCurrent = 1,  // relative to the position being moved
        SeekEnd = 2,      // from the end of the device
    };

    // Unbuffered, both positions 0, status ErrNone.
    QevStream();
    QevStream(const QevStream&) = delete;
    QevStream& operator=(const QevStream&) = delete;

    // True when no error is recorded. Subclasses may add conditions of their
    // device (an open file) but must stay false while the status is not ErrNone.
    virtual bool IsOk();

protected:
    // Reports the device's current position. A device in error returns its
    // status and leaves position untouched; 0 means position was set.
    // The base returns ErrUnsupported.
    virtual WORD DeviceTell(LONG& position);
    // Moves the device to offset from origin (SeekStart, SeekCurrent, SeekEnd);
    // returns 0, or a status code without moving. The base returns ErrUnsupported.
    virtual WORD DeviceSeek(LONG offset, int origin);
    // Reads up to count bytes at the device position into destination; done
    // receives the bytes read. Returns 0, ErrReadFailed (done 0), ErrEndOfFile
    // (done below count) or a stored status (done 0, no device access).
    // The base sets done to 0 and returns ErrUnsupported.
    virtual WORD DeviceRead(void* destination, UINT count, UINT& done);
    // As DeviceRead for writing: ErrWriteFailed (done 0) or ErrShortWrite.
    // The base sets done to 0 and returns ErrUnsupported.
    virtual WORD DeviceWrite(const void* source, UINT count, UINT& done);

public:
    // Releases the buffer block without writing out pending changes.
    ~QevStream() override;

    // Replaces the transfer buffer (0: unbuffered) and clears the status;
    // false, unbuffered and ErrNoMemory when the block cannot be allocated.
    bool SetBufferSize(UINT size);
    // Reads count bytes at the read position and advances it.
    QevStream& Read(void* destination, UINT count);
    // Reads up to count bytes at the read position straight from the device
    // (pending changes are written and the buffer emptied first) and advances
    // past them; reaching the end of the device is no error. Returns the bytes
    // read: 0 once the stream is in error. For callers that keep the bytes of
    // a whole structure at once and so need no buffer of the stream's.
    UINT ReadUpTo(void* destination, UINT count);
    // Writes count bytes at the write position and advances it.
    QevStream& Write(const void* source, UINT count);
    QevStream& SeekRead(LONG offset, int origin);
    QevStream& SeekWrite(LONG offset, int origin);
    // SeekRead, then SeekWrite with the same arguments.
    QevStream& Seek(LONG offset, int origin);
    LONG TellRead();
    // Bytes from the read position to the end of the device.
    LONG Remaining();
    // Writes the changed range and empties the buffer.
    QevStream& Flush();
    // The transfer buffer's size; 0 when unbuffered.
    UINT BufferSize() const { return bufferSize; }

private:
    void SyncPositions();
    void ResetBuffer();
    void Reposition();
    LONG NewPosition(LONG position, LONG offset, int origin);
    BYTE* BufferedRead(UINT count);
    BYTE* BufferedWrite(UINT count);
    void Refill(UINT count);
    bool HasChanges() const { return dirtyLow < dirtyHigh; }

    QevMemBlock buffer;
    BYTE* bufferData = nullptr;
    UINT bufferSize = 0;
    WORD mode = ModeIdle;
    LONG readPos = 0;
    LONG writePos = 0;
    LONG bufferBase = 0;
    UINT validCount = 0;
    UINT readIndex = 0, readLeft = 0;
    UINT writeIndex = 0, writeLeft = 0;
    UINT dirtyLow = 0, dirtyHigh = 0;
};

#endif
