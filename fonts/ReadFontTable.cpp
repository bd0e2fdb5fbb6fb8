#include "fonts/ReadFontTable.h"

#include "support/QevFileStream.h"

#include <cstring>

namespace {

// Sizes of the sfnt structures walked, in bytes.
constexpr DWORD OffsetTableBytes = 12;
constexpr DWORD DirectoryEntryBytes = 16;
// The directory is read through a buffer of this size: a few reads for it.
constexpr UINT StreamBufferBytes = 512;

DWORD Be16(const BYTE* p) { return DWORD(p[0]) << 8 | p[1]; }
DWORD Be32(const BYTE* p) { return DWORD(p[0]) << 24 | DWORD(p[1]) << 16 | DWORD(p[2]) << 8 | p[3]; }

struct TableSpan {
    DWORD offset = 0;
    DWORD length = 0;
};

// The file's length; 0 when it cannot be told.
DWORD FileLength(QevFileStream& stream) {
    LONG end = stream.Remaining();
    return stream.IsOk() && end > 0 ? static_cast<DWORD>(end) : 0;
}

// The directory entry of `tag` among the entries that lie inside the file.
// False when there is none or the table it names reaches past the file.
bool FindTable(QevFileStream& stream, DWORD fileBytes, const char* tag, TableSpan& table) {
    BYTE header[OffsetTableBytes];
    if (fileBytes < OffsetTableBytes || !stream.Read(header, sizeof header).IsOk()) return false;
    // A damaged count can promise more entries than the file holds.
    DWORD entries = Be16(header + 4);
    if (entries > (fileBytes - OffsetTableBytes) / DirectoryEntryBytes)
        entries = (fileBytes - OffsetTableBytes) / DirectoryEntryBytes;
    for (DWORD i = 0; i < entries; ++i) {
        BYTE entry[DirectoryEntryBytes];
        if (!stream.Read(entry, sizeof entry).IsOk()) return false;
        if (std::memcmp(entry, tag, 4) != 0) continue;
        table.offset = Be32(entry + 8);
        table.length = Be32(entry + 12);
        return table.offset <= fileBytes && table.length <= fileBytes - table.offset;
    }
    return false;
}

UINT ReadTable(QevFileStream& stream, const char* tag, BYTE* buffer, UINT size, DWORD fileBytes) {
    TableSpan table;
    if (!FindTable(stream, fileBytes, tag, table) || table.length == 0 || table.length > size) return 0;
    UINT length = static_cast<UINT>(table.length);
    if (stream.SeekRead(static_cast<LONG>(table.offset), QevStream::SeekStart).ReadUpTo(buffer, length) != length)
        return 0;
    return length;
}

}  // namespace

UINT ReadFontTable(LPCSTR path, const char* tag, BYTE* buffer, UINT size, DWORD* fileBytes) {
    QevFileStream stream(path, QevFileStream::OpenRead, StreamBufferBytes);
    DWORD length = stream.IsOk() ? FileLength(stream) : 0;
    UINT read = length > 0 ? ReadTable(stream, tag, buffer, size, length) : 0;
    stream.Close();
    if (fileBytes) *fileBytes = length;
    return read;
}
