// A stream over a DOS file handle, through the Windows file calls.
#ifndef GLYVANT_SUPPORT_QEV_FILE_STREAM_H
#define GLYVANT_SUPPORT_QEV_FILE_STREAM_H

#include <windows.h>

#include "support/QevStream.h"

class QevFileStream : public QevStream {
public:
    // Open flags, combined by or.
    enum OpenFlags : WORD {
        OpenRead = 1,        // reading
        OpenWrite = 2,       // writing
        OpenCreate = 4,      // create or truncate; alone it implies reading and writing
        OpenExclusive = 8,   // deny all sharing
        OpenDenyNone = 16,   // allow all sharing (ignored with OpenExclusive)
    };

    // No file, a 512-byte buffer.
    QevFileStream();
    // Opens name at once; buffer size 0 gives an unbuffered stream.
    QevFileStream(LPCSTR name, WORD flags, UINT bufferSize);
    // Closes the file (writing out pending changes), then releases the buffer.
    ~QevFileStream() override;

    // A file is open and no error is recorded.
    bool IsOk() override;

    // Closes any open file, clears the status and opens name; buffer size 0
    // keeps the current buffer. Both positions start at 0.
    QevFileStream& Open(LPCSTR name, WORD flags, UINT bufferSize);
    // Flushes and closes the file; the status is unchanged.
    QevFileStream& Close();
    // Flushes and has DOS commit the file to the disk, so that it is whole
    // there before it is given its final name; a failed commit records
    // ErrWriteFailed.
    QevFileStream& Commit();

protected:
    WORD DeviceTell(LONG& position) override;
    WORD DeviceSeek(LONG offset, int origin) override;
    WORD DeviceRead(void* destination, UINT count, UINT& done) override;
    WORD DeviceWrite(const void* source, UINT count, UINT& done) override;

private:
    HFILE handle = HFILE_ERROR;
};

#endif
