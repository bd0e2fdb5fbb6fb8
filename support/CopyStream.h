// Copying bytes between streams in chunks.
#ifndef GLYVANT_SUPPORT_COPY_STREAM_H
#define GLYVANT_SUPPORT_COPY_STREAM_H

#include <windows.h>

#include "support/QevStream.h"

// Moves count bytes from the source's read position to the destination's
// write position, the odd remainder first, then whole chunks (chunk size 0:
// 8192). Reports nothing: callers judge the copy by the destination's IsOk.
void CopyStream(QevStream& destination, QevStream& source, DWORD count, UINT chunkSize);

// Copies everything from the source's read position to its end. A source
// that is not IsOk marks the destination ErrReadFailed.
QevStream& CopyRest(QevStream& destination, QevStream& source);

#endif
