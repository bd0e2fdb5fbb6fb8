#include "FotFile.h"

#include <cstdint>

namespace platform::gdi {
namespace {

const char kMagic[8] = {'G', 'L', 'Y', 'V', 'F', 'O', 'T', 0x1A};
constexpr unsigned kVersion = 1;
constexpr size_t kHeaderBytes = 20;
constexpr size_t kChecksumBytes = 4;
constexpr unsigned kFlagHidden = 0x0001;

void Put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

unsigned Get16(const std::string& in, size_t at) {
    return static_cast<unsigned char>(in[at]) | static_cast<unsigned char>(in[at + 1]) << 8;
}

uint32_t Get32(const std::string& in, size_t at) {
    return Get16(in, at) | static_cast<uint32_t>(Get16(in, at + 2)) << 16;
}

bool Storable(const std::string& text) {
    return text.size() <= kFotMaxString && text.find('\0') == std::string::npos;
}

}  // namespace

bool EncodeFot(const FotContents& contents, std::string& bytes) {
    const std::string* strings[] = {&contents.fontFile, &contents.currentPath, &contents.fullName,
                                    &contents.familyName};
    for (const std::string* text : strings)
        if (!Storable(*text)) return false;
    if (contents.fontFile.empty() || contents.fullName.empty()) return false;
    bytes.assign(kMagic, sizeof kMagic);
    Put16(bytes, kVersion);
    Put16(bytes, contents.hidden ? kFlagHidden : 0);
    for (const std::string* text : strings) Put16(bytes, static_cast<unsigned>(text->size()));
    for (const std::string* text : strings) bytes += *text;
    uint32_t crc = FotChecksum(bytes, bytes.size());
    Put16(bytes, crc & 0xFFFF);
    Put16(bytes, crc >> 16);
    return true;
}

FotCheck DecodeFot(const std::string& bytes, FotContents& contents) {
    contents = FotContents{};
    if (bytes.empty()) return FotCheck::Empty;
    // The magic first: a short file of another kind is foreign, not truncated.
    size_t magicSeen = bytes.size() < sizeof kMagic ? bytes.size() : sizeof kMagic;
    if (bytes.compare(0, magicSeen, kMagic, magicSeen) != 0) return FotCheck::Foreign;
    if (bytes.size() < kHeaderBytes + kChecksumBytes) return FotCheck::Truncated;
    if (Get16(bytes, 8) != kVersion) return FotCheck::Version;
    size_t lengths[4], total = 0;
    for (int i = 0; i < 4; ++i) {
        lengths[i] = Get16(bytes, 12 + 2 * i);
        // A length beyond the limit is a damaged header, not a longer name.
        if (lengths[i] > kFotMaxString) return FotCheck::Layout;
        total += lengths[i];
    }
    size_t expected = kHeaderBytes + total + kChecksumBytes;
    if (bytes.size() < expected) return FotCheck::Truncated;
    if (bytes.size() > expected) return FotCheck::Layout;  // e.g. two files run together
    if (Get32(bytes, expected - kChecksumBytes) != FotChecksum(bytes, expected - kChecksumBytes))
        return FotCheck::Checksum;
    std::string* strings[] = {&contents.fontFile, &contents.currentPath, &contents.fullName,
                              &contents.familyName};
    size_t at = kHeaderBytes;
    for (int i = 0; i < 4; ++i) {
        strings[i]->assign(bytes, at, lengths[i]);
        at += lengths[i];
    }
    unsigned flags = Get16(bytes, 10);
    contents.hidden = (flags & kFlagHidden) != 0;
    // A flag this version does not define could not be written back.
    bool usable = (flags & ~kFlagHidden) == 0 && Storable(contents.fontFile) && Storable(contents.currentPath) &&
                  Storable(contents.fullName) && Storable(contents.familyName) &&
                  !contents.fontFile.empty() && !contents.fullName.empty();
    if (!usable) {
        contents = FotContents{};
        return FotCheck::Layout;
    }
    return FotCheck::Ok;
}

uint32_t FotChecksum(const std::string& bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace platform::gdi
