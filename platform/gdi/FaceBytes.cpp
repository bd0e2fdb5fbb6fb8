#include "FaceBytes.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "FreeTypeHost.h"
#include "trace/TraceLog.h"

namespace platform::gdi {
namespace {

// The last parts of a file a face read, so that FreeType's many small reads
// (a glyph's two metrics, its header, its points, each one read) cost one
// system call per part and not one each. A part holds the file's bytes as
// read then; one read since a change is read as it is now.
class ReadParts {
public:
    // Up to count bytes at offset of a file of `size` bytes (as opened),
    // through the parts; what was read, less at the end of a file shrunk.
    unsigned long Read(const GuardedFile& file, unsigned long size, unsigned long offset, unsigned char* into,
                       unsigned long count) {
        if (count >= kPartBytes) return Direct(file, offset, into, count);
        unsigned long done = 0;
        while (done < count) {
            const Part* part = PartAt(file, size, (offset + done) / kPartBytes * kPartBytes);
            unsigned long within = offset + done - part->start;
            if (within >= part->length) break;  // the file shrank below it
            unsigned long take = std::min(count - done, part->length - within);
            std::memcpy(into + done, part->bytes.get() + within, take);
            done += take;
        }
        return done;
    }

private:
    static constexpr unsigned long kPartBytes = 4096;
    static constexpr size_t kParts = 16;  // 64 KB a face at most
    struct Part {
        unsigned long start = 0, length = 0;
        unsigned long lastUse = 0;  // 0: empty
        std::unique_ptr<unsigned char[]> bytes;
    };

    static unsigned long Direct(const GuardedFile& file, unsigned long offset, unsigned char* into,
                                unsigned long count) {
        long got = ReadOpenedAt(file, offset, into, count);
        return got > 0 ? static_cast<unsigned long>(got) : 0;
    }

    // The part starting at start, read now unless held; the least recently
    // used one makes way.
    const Part* PartAt(const GuardedFile& file, unsigned long size, unsigned long start) {
        ++uses_;
        Part* oldest = &parts_[0];
        for (Part& part : parts_) {
            if (part.lastUse && part.start == start) {
                part.lastUse = uses_;
                return &part;
            }
            if (part.lastUse < oldest->lastUse) oldest = &part;
        }
        if (!oldest->bytes) oldest->bytes.reset(new unsigned char[kPartBytes]);
        oldest->start = start;
        oldest->length = Direct(file, start, oldest->bytes.get(), std::min(kPartBytes, size - start));
        oldest->lastUse = uses_;
        return oldest;
    }

    Part parts_[kParts];
    unsigned long uses_ = 0;
};

// The file an open face reads and the stream FreeType reads it through.
struct Held {
    GuardedFile file;
    FT_StreamRec stream{};
    ReadParts parts;
    std::string hostPath;
};

// Every open face's. Never destroyed: faces are closed at exit by caches
// destroyed after it would be.
std::map<FT_Face, std::unique_ptr<Held>>& HeldFiles() {
    static auto* held = new std::map<FT_Face, std::unique_ptr<Held>>;
    return *held;
}

// The trace pairs each file opened for a face (its size; -1 when refused)
// with its release, so a test sees what is read and that it is let go.
void RecordRead(const std::string& hostPath, long bytes) {
    trace::Record("OpenFontFile", {}, hostPath, bytes);
}

void RecordRelease(const std::string& hostPath) { trace::Record("CloseFontFile", {}, hostPath, 0); }

// FreeType's read: count bytes at offset into buffer, or with no count a
// seek, which answers 0 when the offset is within the file as opened.
unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto* held = static_cast<Held*>(stream->descriptor.pointer);
    if (count == 0) return offset > stream->size ? 1 : 0;
    if (offset >= stream->size) return 0;
    if (count > stream->size - offset) count = stream->size - offset;
    return held->parts.Read(held->file, stream->size, offset, buffer, count);  // short: FreeType fails the read
}

}  // namespace

GuardedRead OpenFontFile(const std::string& hostPath, GuardedFile& file) {
    GuardedRead opened = OpenGuarded(hostPath, kMaxFontFileBytes, file);
    if (opened != GuardedRead::Ok) RecordRead(hostPath, -1);
    return opened;
}

FT_Face NewFaceFrom(GuardedFile file, const std::string& hostPath) {
    FT_Library library = FreeTypeLibrary();
    if (!file.IsOpen() || !library) {
        RecordRead(hostPath, -1);
        return nullptr;
    }
    auto held = std::make_unique<Held>();
    held->hostPath = hostPath;
    held->stream.size = static_cast<unsigned long>(file.Info().st_size);
    held->file = std::move(file);
    held->stream.descriptor.pointer = held.get();
    held->stream.read = ReadStream;
    RecordRead(hostPath, static_cast<long>(held->stream.size));
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &held->stream;
    FT_Face face = nullptr;
    if (FT_Open_Face(library, &args, 0, &face) != 0) {
        RecordRelease(hostPath);
        return nullptr;
    }
    HeldFiles()[face] = std::move(held);
    return face;
}

FT_Face NewFaceAt(const std::string& hostPath) {
    GuardedFile file;
    return OpenFontFile(hostPath, file) == GuardedRead::Ok ? NewFaceFrom(std::move(file), hostPath) : nullptr;
}

void CloseFace(FT_Face face) {
    if (!face) return;
    FT_Done_Face(face);  // first: FreeType may read the file until it is done
    auto held = HeldFiles().find(face);
    if (held == HeldFiles().end()) return;
    RecordRelease(held->second->hostPath);
    HeldFiles().erase(held);
}

}  // namespace platform::gdi
