#include "FaceBytes.h"

#include <map>
#include <memory>

#include "FreeTypeHost.h"
#include "trace/TraceLog.h"

namespace platform::gdi {
namespace {

// The bytes of an open face and the file they came from.
struct Held {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
    std::string hostPath;
};

// Every open face's. Never destroyed: faces are closed at exit by caches
// destroyed after it would be.
std::map<FT_Face, std::unique_ptr<Held>>& HeldBytes() {
    static auto* held = new std::map<FT_Face, std::unique_ptr<Held>>;
    return *held;
}

// The trace pairs each file read (its size; -1 when refused) with the
// release of its bytes, so a test sees what is read and that it is let go.
void RecordRead(const std::string& hostPath, long bytes) {
    trace::Record("OpenFontFile", {}, hostPath, bytes);
}

void RecordRelease(const std::string& hostPath) { trace::Record("CloseFontFile", {}, hostPath, 0); }

}  // namespace

GuardedRead OpenFontFile(const std::string& hostPath, GuardedFile& file) {
    GuardedRead opened = OpenGuarded(hostPath, kMaxFontFileBytes, file);
    if (opened != GuardedRead::Ok) RecordRead(hostPath, -1);
    return opened;
}

FT_Face NewFaceFrom(const GuardedFile& file, const std::string& hostPath) {
    auto held = std::make_unique<Held>();
    held->hostPath = hostPath;
    if (ReadOpened(file, held->bytes, held->size) != GuardedRead::Ok) {
        RecordRead(hostPath, -1);
        return nullptr;
    }
    RecordRead(hostPath, static_cast<long>(held->size));
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library ||
        FT_New_Memory_Face(library, held->bytes.get(), static_cast<FT_Long>(held->size), 0, &face) != 0) {
        RecordRelease(hostPath);
        return nullptr;
    }
    HeldBytes()[face] = std::move(held);
    return face;
}

FT_Face NewFaceAt(const std::string& hostPath) {
    GuardedFile file;
    return OpenFontFile(hostPath, file) == GuardedRead::Ok ? NewFaceFrom(file, hostPath) : nullptr;
}

void CloseFace(FT_Face face) {
    if (!face) return;
    FT_Done_Face(face);  // first: FreeType may read the bytes until it is done
    auto held = HeldBytes().find(face);
    if (held == HeldBytes().end()) return;
    RecordRelease(held->second->hostPath);
    HeldBytes().erase(held);
}

}  // namespace platform::gdi
