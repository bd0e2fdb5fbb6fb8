#include "support/QevStream.h"

#include <algorithm>
#include <cstring>

QevStream::QevStream() {
    bufferSize = 0;
    readPos = 0;
    writePos = 0;
    ClearStatus();
    ResetBuffer();
}

QevStream::~QevStream() { buffer.Free(); }

bool QevStream::IsOk() { return Status() == ErrNone; }

WORD QevStream::DeviceTell(LONG&) { return ErrUnsupported; }

WORD QevStream::DeviceSeek(LONG, int) { return ErrUnsupported; }

WORD QevStream::DeviceRead(void*, UINT, UINT& done) {
    done = 0;
    return ErrUnsupported;
}

WORD QevStream::DeviceWrite(const void*, UINT, UINT& done) {
    done = 0;
    return ErrUnsupported;
}

// Brings the logical positions up to date with the buffer indexes.
void QevStream::SyncPositions() {
    if (mode == ModeReading) {
        readPos = bufferBase + readIndex;
    } else if (mode == ModeWriting) {
        validCount = std::max(validCount, dirtyHigh);
        writePos = bufferBase + writeIndex;
    }
}

// Nothing loaded, nothing changed. The empty changed range is
// dirtyLow = bufferSize, dirtyHigh = 0.
void QevStream::ResetBuffer() {
    bufferBase = 0;
    validCount = 0;
    readLeft = 0;
    writeLeft = 0;
    dirtyLow = bufferSize;
    dirtyHigh = 0;
    mode = ModeIdle;
}

// After a seek the loaded bytes stay, but the next transfer must test again
// whether it falls inside them.
void QevStream::Reposition() {
    if (mode != ModeIdle) mode = ModeRepositioned;
    readLeft = 0;
    writeLeft = 0;
}

LONG QevStream::NewPosition(LONG position, LONG offset, int origin) {
    switch (origin) {
    case SeekStart:
        return offset;
    case SeekCurrent:
        return position + offset;
    case SeekEnd: {
        // The statuses of these two calls are not recorded. A device in error
        // reports no end, and then the position stays where it was.
        LONG end = 0;
        DeviceSeek(0, SeekEnd);
        if (DeviceTell(end) != ErrNone) return position;
        return end + offset;
    }
    default:
        return position;
    }
}

QevStream& QevStream::Flush() {
    if (mode == ModeIdle) return *this;  // nothing loaded, nothing changed: already empty
    SyncPositions();
    if (HasChanges()) {
        UINT done = 0;
        DeviceSeek(bufferBase + dirtyLow, SeekStart);
        RecordStatus(DeviceWrite(bufferData + dirtyLow, dirtyHigh - dirtyLow, done));
    }
    ResetBuffer();
    return *this;
}

bool QevStream::SetBufferSize(UINT size) {
    Flush();
    buffer.Free();
    bufferSize = 0;
    bufferData = nullptr;
    ClearStatus();
    bufferSize = size;
    // Every buffer change starts from an empty buffer, so that the empty
    // changed range is measured against the new size.
    ResetBuffer();
    if (size == 0) return true;
    buffer.Allocate(size, 0);
    if (buffer.IsOk()) {
        // The block stays locked for as long as it serves as the buffer.
        bufferData = static_cast<BYTE*>(buffer.Pointer());
        return true;
    }
    bufferSize = 0;
    ResetBuffer();
    RecordStatus(ErrNoMemory);
    return false;
}

QevStream& QevStream::Read(void* destination, UINT count) {
    if (count == 0 || count > bufferSize) {
        // Bypass: straight from the device into the destination.
        UINT done = 0;
        Flush();
        DeviceSeek(readPos, SeekStart);
        RecordStatus(DeviceRead(destination, count, done));
        readPos += done;
        return *this;
    }
    std::memcpy(destination, BufferedRead(count), count);
    return *this;
}

UINT QevStream::ReadUpTo(void* destination, UINT count) {
    if (count == 0 || !IsOk()) return 0;
    UINT done = 0;
    Flush();
    DeviceSeek(readPos, SeekStart);
    WORD status = DeviceRead(destination, count, done);
    if (status != ErrEndOfFile) RecordStatus(status);
    readPos += done;
    return done;
}

// Loads the buffer from readPos, or, once the stream is in error, lets the
// buffer's present content stand for the data without touching the device.
void QevStream::Refill(UINT count) {
    Flush();
    if (IsOk()) {
        DeviceSeek(readPos, SeekStart);
        RecordStatus(DeviceRead(bufferData, bufferSize, validCount));
        // A short final fill that still covers the request is no error.
        if (Status() == ErrEndOfFile && validCount >= count) ClearStatus();
    } else {
        validCount = bufferSize;
    }
    bufferBase = readPos;
}

// The buffer address of count bytes at readPos (count 1 to bufferSize).
BYTE* QevStream::BufferedRead(UINT count) {
    if (readLeft < count) {
        SyncPositions();
        bool loaded = mode != ModeIdle && bufferBase <= readPos &&
                      readPos + LONG(count) <= bufferBase + LONG(validCount);
        if (!loaded) Refill(count);
        readIndex = UINT(readPos - bufferBase);
        readLeft = validCount - readIndex;
        mode = ModeReading;
        writeLeft = 0;
    }
    BYTE* result = bufferData + readIndex;
    readIndex += count;
    readLeft = readLeft > count ? readLeft - count : 0;
    return result;
}

QevStream& QevStream::Write(const void* source, UINT count) {
    if (count == 0 || count > bufferSize) {
        // Bypass: straight from the source to the device.
        UINT done = 0;
        Flush();
        DeviceSeek(writePos, SeekStart);
        RecordStatus(DeviceWrite(source, count, done));
        writePos += done;
        return *this;
    }
    std::memcpy(BufferedWrite(count), source, count);
    return *this;
}

// The buffer address for count bytes at writePos (count 1 to bufferSize).
BYTE* QevStream::BufferedWrite(UINT count) {
    if (writeLeft < count) {
        SyncPositions();
        // The room is measured against the whole buffer. A write that would
        // start beyond the loaded data (a read-write gap) is not taken into
        // the buffer: the gap's bytes would be neither loaded nor written, and
        // a later read from the buffer would see them as data. Such a write
        // flushes and starts a buffer of its own instead.
        bool inside = mode != ModeIdle && bufferBase <= writePos &&
                      writePos <= bufferBase + LONG(validCount) &&
                      writePos + LONG(count) <= bufferBase + LONG(bufferSize);
        if (!inside) {
            Flush();
            bufferBase = writePos;
        }
        writeIndex = UINT(writePos - bufferBase);
        writeLeft = bufferSize - writeIndex;
        mode = ModeWriting;
        readLeft = 0;
    }
    dirtyLow = std::min(dirtyLow, writeIndex);
    BYTE* result = bufferData + writeIndex;
    writeIndex += count;
    writeLeft -= count;
    dirtyHigh = std::max(dirtyHigh, writeIndex);
    return result;
}

QevStream& QevStream::SeekRead(LONG offset, int origin) {
    SyncPositions();
    Reposition();
    readPos = NewPosition(readPos, offset, origin);
    return *this;
}

QevStream& QevStream::SeekWrite(LONG offset, int origin) {
    if (HasChanges()) Flush();
    SyncPositions();
    Reposition();
    writePos = NewPosition(writePos, offset, origin);
    return *this;
}

QevStream& QevStream::Seek(LONG offset, int origin) {
    SeekRead(offset, origin);
    return SeekWrite(offset, origin);
}

LONG QevStream::TellRead() {
    SyncPositions();
    return readPos;
}

LONG QevStream::Remaining() {
    Flush();
    LONG here = TellRead();
    SeekRead(0, SeekEnd);
    LONG end = TellRead();
    SeekRead(here, SeekStart);
    return end - here;
}
