#include "support/CopyStream.h"

namespace {

constexpr UINT kDefaultChunkSize = 8192;

// One piece through the carrier block. A piece the source could not deliver
// whole (it failed, or the file shrank under the copy) is not written: the
// destination records the failure instead, so a caller judging the copy by the
// destination never takes a short or padded copy for a good one.
void CopyPiece(QevStream& destination, QevStream& source, void* carrier, UINT piece) {
    if (!source.Read(carrier, piece).IsOk()) {
        destination.RecordStatus(QevStatus::ErrReadFailed);
        return;
    }
    destination.Write(carrier, piece);
}

}  // namespace

void CopyStream(QevStream& destination, QevStream& source, DWORD count, UINT chunkSize) {
    if (chunkSize == 0) chunkSize = kDefaultChunkSize;
    QevMemBlock block;
    block.Allocate(chunkSize, 0);
    void* carrier = block.Pointer();
    if (!block.IsOk() || carrier == nullptr) {
        // The copy cannot move anything; the destination must not look whole.
        destination.RecordStatus(QevStatus::ErrNoMemory);
        return;
    }
    if (count != 0 && !source.IsOk()) {
        // Nothing can be read: a copy from a file that failed to open moves
        // nothing and must not leave the destination looking complete.
        destination.RecordStatus(QevStatus::ErrReadFailed);
    }
    UINT piece = UINT(count % chunkSize);
    if (piece != 0 && source.IsOk() && destination.IsOk()) {
        CopyPiece(destination, source, carrier, piece);
        count -= piece;
    }
    while (count != 0 && source.IsOk() && destination.IsOk()) {
        CopyPiece(destination, source, carrier, chunkSize);
        count -= chunkSize;
    }
    block.Free();
}

QevStream& CopyRest(QevStream& destination, QevStream& source) {
    // A source in error (one that failed to open) reports nothing remaining;
    // the copy must still not leave the destination looking complete.
    if (!source.IsOk()) {
        destination.RecordStatus(QevStatus::ErrReadFailed);
        return destination;
    }
    // A read position past the end leaves nothing to copy (never a huge
    // unsigned count).
    LONG remaining = source.Remaining();
    CopyStream(destination, source, remaining > 0 ? DWORD(remaining) : 0, 0);
    return destination;
}
