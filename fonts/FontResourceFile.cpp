#include "fonts/FontResourceFile.h"

#include "support/DosServices.h"
#include "support/PathStrings.h"

#include <cstdint>
#include <cstring>

namespace {

// Layout, little-endian: magic (8), version (2), flags (2), the lengths of
// the font file, the current path, the full name and the family name (2
// each), the four strings, then the CRC-32 of every byte before it.
const char Magic[8] = {'G', 'L', 'Y', 'V', 'F', 'O', 'T', 0x1A};
constexpr unsigned Version = 1;
constexpr size_t HeaderBytes = 20;
constexpr size_t ChecksumBytes = 4;
constexpr size_t MaxString = 255;

unsigned Get16(const std::string& in, size_t at) {
    return static_cast<unsigned char>(in[at]) | static_cast<unsigned char>(in[at + 1]) << 8;
}

uint32_t Crc32(const std::string& bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool HasNul(const std::string& text) { return text.find('\0') != std::string::npos; }

bool Decode(const std::string& bytes, FontResourceFile& contents) {
    if (bytes.size() < HeaderBytes + ChecksumBytes || bytes.compare(0, sizeof Magic, Magic, sizeof Magic) != 0 ||
        Get16(bytes, 8) != Version || (Get16(bytes, 10) & ~1u) != 0)
        return false;
    size_t lengths[4], total = 0;
    for (int i = 0; i < 4; ++i) {
        lengths[i] = Get16(bytes, 12 + 2 * i);
        if (lengths[i] > MaxString) return false;
        total += lengths[i];
    }
    const size_t body = HeaderBytes + total;
    if (bytes.size() != body + ChecksumBytes) return false;
    const uint32_t stored = Get16(bytes, body) | uint32_t(Get16(bytes, body + 2)) << 16;
    if (stored != Crc32(bytes, body)) return false;
    const size_t nameAt = HeaderBytes + lengths[0] + lengths[1];
    contents.fontFile = bytes.substr(HeaderBytes, lengths[0]);
    contents.fullName = bytes.substr(nameAt, lengths[2]);
    return !contents.fontFile.empty() && !contents.fullName.empty() &&
           !HasNul(bytes.substr(HeaderBytes, total));
}

bool IsBareName(const std::string& name) { return name.find_first_of(":\\/") == std::string::npos; }

}  // namespace

bool DecodeFontResourceFile(const std::string& bytes, FontResourceFile& contents) {
    contents = FontResourceFile{};
    if (Decode(bytes, contents)) return true;
    contents = FontResourceFile{};
    return false;
}

bool ReadFontResourceFile(LPCSTR fotPath, FontResourceFile& contents) {
    contents = FontResourceFile{};
    HFILE file = _lopen(fotPath, OF_READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) return false;
    // One byte more than the largest resource: a longer file is no resource.
    std::string bytes(FontResourceFileMaxBytes + 1, '\0');
    UINT got = _lread(file, &bytes[0], UINT(bytes.size()));
    _lclose(file);
    if (got == UINT(HFILE_ERROR) || got > FontResourceFileMaxBytes) return false;
    bytes.resize(got);
    return DecodeFontResourceFile(bytes, contents);
}

std::string FontFileOfResource(LPCSTR fotPath, const FontResourceFile& contents) {
    if (!IsBareName(contents.fontFile)) return contents.fontFile;
    char system[256] = "";
    GetSystemDirectory(system, sizeof system);
    AddBackslash(system);
    std::string inSystem = std::string(system) + contents.fontFile;
    if (DosPathExists(inSystem.c_str())) return inSystem;
    const char* slash = std::strrchr(fotPath, '\\');
    if (slash == nullptr) return std::string();
    std::string beside = std::string(fotPath, slash + 1) + contents.fontFile;
    return DosPathExists(beside.c_str()) ? beside : std::string();
}
