#include "fonts/ReadFontNames.h"

#include "support/QevFileStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Sizes of the sfnt structures the reader walks, in bytes.
constexpr UINT OffsetTableBytes = 12;
constexpr UINT DirectoryEntryBytes = 16;
constexpr UINT NameHeaderBytes = 6;
constexpr UINT NameRecordBytes = 12;

// The first read takes the file's first kilobyte: the directory, and the
// whole of a small font.
constexpr UINT HeadBytes = 1024;
// Each later read takes up to this much of the `name` table: the records and
// the wanted strings of common fonts lie in its first few kilobytes.
constexpr UINT WindowBytes = 4096;
constexpr UINT MaxDirectoryEntries = 40;
// The working buffer a name string is read into: 128 UTF-16 code units.
constexpr UINT WorkBufferBytes = 256;
// Stream positions are signed 32-bit; no table may reach beyond them.
constexpr DWORD MaxFilePosition = 0x7FFFFFFF;

constexpr BYTE NameTag[4] = {0x6E, 0x61, 0x6D, 0x65};  // "name"
constexpr WORD PlatformMicrosoft = 3;
constexpr WORD LanguageUsEnglish = 0x0409;
constexpr WORD NameIdCopyright = 0;
constexpr WORD NameIdFullName = 4;

WORD Be16(const BYTE* p) { return static_cast<WORD>(p[0] << 8 | p[1]); }
DWORD Be32(const BYTE* p) {
    return DWORD(p[0]) << 24 | DWORD(p[1]) << 16 | DWORD(p[2]) << 8 | DWORD(p[3]);
}

struct Outputs {
    LPSTR fullName;
    LPSTR copyright;
};

// The `name` table's place in the file, as its directory entry gives it.
struct TableSpan {
    DWORD offset = 0;
    DWORD length = 0;
};

struct NameRecord {
    WORD platformId, languageId, nameId, length, offset;
};

NameRecord ParseRecord(const BYTE* p) {
    // encodingID (p + 2) is not looked at: Symbol and Unicode records are both taken.
    return {Be16(p), Be16(p + 4), Be16(p + 6), Be16(p + 8), Be16(p + 10)};
}

// The output a record's string goes to, or null when the record is not wanted.
LPSTR Destination(const NameRecord& record, const Outputs& out) {
    if (record.platformId != PlatformMicrosoft || record.languageId != LanguageUsEnglish)
        return nullptr;
    if (record.nameId == NameIdFullName) return out.fullName;
    if (record.nameId == NameIdCopyright) return out.copyright;
    return nullptr;
}

// Every whole 2-byte unit becomes its low byte (the second in the file), and
// the first 0 byte ends the text, whatever follows: a unit of NUL, or of any
// character whose low byte is 0. Windows 3.1 keeps a face name as a C string
// and shows it up to there; the font's WIN.INI key is that text with
// " (TrueType)", so an entry written for a font whose name holds a NUL unit
// matches only this text. Skipping such units instead, or keeping the bytes
// after them, would give the font a name no installed key or face name has;
// the platform reads names by the same rule.
void StoreLowBytes(const BYTE* units, UINT bytes, LPSTR out) {
    UINT count = bytes / 2;
    UINT i = 0;
    for (; i < count && units[2 * i + 1] != 0; ++i) out[i] = static_cast<char>(units[2 * i + 1]);
    out[i] = '\0';
}

// The bytes of one stretch of the file, read at once and parsed where they
// lie: one read for the directory and one for the name table's records,
// instead of a call per record. A structure outside the stretch moves it
// there; each read asks for what the walk will go on to need, no more.
class FileWindow {
public:
    explicit FileWindow(QevFileStream& stream) : stream_(stream) {}

    // The count bytes (count <= WindowBytes) at offset, reading `ahead` bytes
    // from there when they are not loaded; null when the file ends first.
    const BYTE* Get(DWORD offset, UINT count, DWORD ahead) {
        if (const BYTE* loaded = Loaded(offset, count)) return loaded;
        start_ = offset;
        size_ = stream_.SeekRead(static_cast<LONG>(offset), QevStream::SeekStart)
                    .ReadUpTo(bytes_, static_cast<UINT>(std::min<DWORD>(std::max<DWORD>(ahead, count), WindowBytes)));
        return Loaded(offset, count);
    }
    // The count bytes at offset when they are loaded, else null.
    const BYTE* Loaded(DWORD offset, UINT count) const {
        return count <= LoadedFrom(offset) ? bytes_ + (offset - start_) : nullptr;
    }
    // How many bytes from offset on are loaded.
    UINT LoadedFrom(DWORD offset) const {
        return offset < start_ || offset - start_ > size_ ? 0 : static_cast<UINT>(size_ - (offset - start_));
    }

private:
    QevFileStream& stream_;
    BYTE bytes_[WindowBytes];
    DWORD start_ = 0;
    UINT size_ = 0;
};

// Scans at most the first 40 directory entries for the `name` table. False
// when the directory cannot be read or holds no usable `name` entry.
bool FindNameTable(FileWindow& file, TableSpan& table) {
    const BYTE* offsetTable = file.Get(0, OffsetTableBytes, HeadBytes);
    if (!offsetTable) return false;
    UINT entries = std::min<UINT>(Be16(offsetTable + 4), MaxDirectoryEntries);
    // The entries are taken a loaded run at a time, as the name records are.
    for (UINT i = 0; i < entries;) {
        DWORD at = OffsetTableBytes + i * DirectoryEntryBytes;
        const BYTE* entry = file.Get(at, DirectoryEntryBytes, HeadBytes);
        if (!entry) return false;
        UINT end = i + std::min<UINT>(entries - i, file.LoadedFrom(at) / DirectoryEntryBytes);
        for (; i < end && std::memcmp(entry, NameTag, 4) != 0; ++i) entry += DirectoryEntryBytes;
        if (i == end) continue;
        table.offset = Be32(entry + 8);
        table.length = Be32(entry + 12);
        // A directory overwritten with noise (a font damaged in transfer) can
        // name a table that ends beyond any possible file position.
        return table.offset <= MaxFilePosition && table.length <= MaxFilePosition - table.offset;
    }
    return false;
}

// Where a name table's strings lie: from its string offset, and never
// before the end of its records (both from the table's start).
struct Storage {
    DWORD offset;
    DWORD recordsEnd;
};

// Stores a taken record's string, from the loaded bytes or read on its own
// (leaving the loaded records as they are). False when the read fails.
bool TakeString(QevFileStream& stream, const FileWindow& file, const TableSpan& table, const Storage& storage,
                const NameRecord& record, LPSTR dest) {
    // Converters that count the string offset from the wrong place leave
    // strings that start inside the records or end past the table: such a
    // record is skipped, as if it were absent.
    DWORD start = storage.offset + record.offset;
    if (start < storage.recordsEnd || start > table.length || record.length > table.length - start) return true;
    // The record may be longer than the working buffer: only its first 256
    // bytes (128 characters) are read, so the buffer and the output (129
    // bytes) are never overrun.
    UINT bytes = std::min<UINT>(record.length, WorkBufferBytes);
    if (bytes < 2) {  // no whole unit: an empty name, and nothing to read
        dest[0] = '\0';
        return true;
    }
    const BYTE* units = file.Loaded(table.offset + start, bytes);
    BYTE work[WorkBufferBytes];
    if (!units) {
        if (stream.SeekRead(static_cast<LONG>(table.offset + start), QevStream::SeekStart).ReadUpTo(work, bytes) != bytes)
            return false;
        units = work;
    }
    StoreLowBytes(units, bytes, dest);
    return true;
}

// Reads the taken records' strings. Each string must lie inside the table,
// after the records; a read that fails (the file ends inside the table) ends
// the walk with whatever was found before it.
void ReadNameTable(QevFileStream& stream, FileWindow& file, const TableSpan& table, const Outputs& out) {
    // Fonts stripped by subsetting tools sometimes keep a `name` entry of
    // length 0; such a table has no header to read.
    if (table.length < NameHeaderBytes) return;
    const BYTE* header = file.Get(table.offset, NameHeaderBytes, table.length);
    if (!header) return;
    DWORD count = Be16(header + 2);
    // A damaged count can promise more records than the table holds; only the
    // records that lie inside the table are examined.
    count = std::min<DWORD>(count, (table.length - NameHeaderBytes) / NameRecordBytes);
    const Storage storage{Be16(header + 4), NameHeaderBytes + count * NameRecordBytes};

    // The records are taken a loaded run at a time.
    for (DWORD i = 0; i < count;) {
        DWORD at = table.offset + NameHeaderBytes + i * NameRecordBytes;
        const BYTE* raw = file.Get(at, NameRecordBytes, table.length - (at - table.offset));
        if (!raw) return;
        DWORD end = i + std::min<DWORD>(count - i, file.LoadedFrom(at) / NameRecordBytes);
        for (; i < end; ++i, raw += NameRecordBytes) {
            NameRecord record = ParseRecord(raw);
            LPSTR dest = Destination(record, out);
            if (dest && !TakeString(stream, file, table, storage, record, dest)) return;
        }
    }
}

UINT Length(LPCSTR text) { return static_cast<UINT>(std::strlen(text)); }

}  // namespace

UINT ReadFontNames(LPCSTR path, LPSTR fullName, LPSTR copyright) {
    // Unbuffered: the reader keeps the bytes it reads in its own window.
    QevFileStream stream(path, QevFileStream::OpenRead, 0);
    if (fullName) fullName[0] = '\0';
    if (copyright) copyright[0] = '\0';
    if (stream.IsOk()) {
        FileWindow file(stream);
        TableSpan table;
        if (FindNameTable(file, table)) ReadNameTable(stream, file, table, {fullName, copyright});
    }
    stream.Close();
    if (fullName) return Length(fullName);
    return copyright ? Length(copyright) : 0;
}
