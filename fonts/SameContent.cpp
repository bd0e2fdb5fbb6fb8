#include "fonts/SameContent.h"

#include "support/QevFileStream.h"

#include <cstring>
#include <vector>

namespace {

constexpr UINT ChunkBytes = 8192;
constexpr WORD ReadShared = QevFileStream::OpenRead | QevFileStream::OpenDenyNone;

}  // namespace

ContentMatch CompareContent(LPCSTR existing, LPCSTR reference) {
    QevFileStream present(existing, ReadShared, 0);
    if (!present.IsOk()) return ContentMatch::Missing;
    QevFileStream wanted(reference, ReadShared, 0);
    LONG left = present.Remaining();
    if (!wanted.IsOk() || left < 0 || wanted.Remaining() != left) return ContentMatch::Different;
    std::vector<char> a(ChunkBytes), b(ChunkBytes);
    while (left > 0) {
        UINT count = left < LONG(ChunkBytes) ? UINT(left) : ChunkBytes;
        if (!present.Read(a.data(), count).IsOk() || !wanted.Read(b.data(), count).IsOk() ||
            std::memcmp(a.data(), b.data(), count) != 0)
            return ContentMatch::Different;
        left -= LONG(count);
    }
    return ContentMatch::Same;
}
