#include "FaceBytes.h"

#include <map>
#include <memory>

#include "FreeTypeHost.h"
#include "trace/TraceLog.h"

namespace platform::gdi {
namespace {

// The file an open face reads and the stream FreeType reads it through.
struct Held {
    GuardedFile file;
    FT_StreamRec stream{};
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
    const auto* held = static_cast<const Held*>(stream->descriptor.pointer);
    if (count == 0) return offset > stream->size ? 1 : 0;
    if (offset >= stream->size) return 0;
    if (count > stream->size - offset) count = stream->size - offset;
    long got = ReadOpenedAt(held->file, offset, buffer, count);
    return got > 0 ? static_cast<unsigned long>(got) : 0;  // short: FreeType fails the read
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
