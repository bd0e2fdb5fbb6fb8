// Fuzzes the scalable font resource (.FOT) reader and the registration of
// fonts at start. Each input is decoded as it stands and with its checksum
// made right (so that the bytes behind the checksum are reached too); a
// decoded file must encode back to the very bytes. The checksummed input is
// then C:\INPUT.FOT, which WIN.INI's [fonts] registers, beside a small
// drawable font C:\WINDOWS\SYSTEM\BOX.TTF; the font table starts again as at
// boot. Aborts when a damaged resource adds a face, when a resource naming
// the box font by its path or bare name and its full name adds none, or
// when a face is drawn from another file than the box font.
#include "platform/gdi/FontResources.h"
#include "platform/gdi/FotFile.h"
#include "tests/platform/gdi/DrawableFontFixture.h"

#include "fuzz/FuzzMachine.h"
#include "fuzz/HostFontConfigLeak.h"

#include <offscreen_driver.h>
#include <platform_ext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using platform::gdi::DecodeFot;
using platform::gdi::EncodeFot;
using platform::gdi::FotCheck;
using platform::gdi::FotContents;

constexpr char kBoxFull[] = "Fixture Box";
constexpr size_t kChecksumBytes = 4;

void Fail(const char* what) {
    std::fprintf(stderr, "fot: %s\n", what);
    std::abort();
}

// The input with its last four bytes the checksum of the rest.
std::string WithChecksum(std::string bytes) {
    if (bytes.size() < kChecksumBytes) return bytes;
    size_t at = bytes.size() - kChecksumBytes;
    uint32_t crc = platform::gdi::FotChecksum(bytes, at);
    for (size_t i = 0; i < kChecksumBytes; ++i) bytes[at + i] = static_cast<char>(crc >> (8 * i));
    return bytes;
}

// Decodes; a decoded file encodes back to itself.
FotCheck CheckedDecode(const std::string& bytes, FotContents& contents) {
    FotCheck check = DecodeFot(bytes, contents);
    if (check != FotCheck::Ok) return check;
    std::string again;
    if (!EncodeFot(contents, again)) Fail("a decoded resource cannot be encoded");
    if (again != bytes) Fail("a decoded resource encodes to other bytes");
    return check;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Names the box font in the two plain ways a registration does.
bool NamesBoxFont(const FotContents& fot) {
    std::string file = Upper(fot.fontFile);
    return fot.fullName == kBoxFull && (file == "C:\\WINDOWS\\SYSTEM\\BOX.TTF" || file == "BOX.TTF");
}

// A machine whose WIN.INI registers C:\INPUT.FOT, with the box font.
struct BootMachine {
    FuzzMachine machine{"input.fot"};
    size_t boxBytes = 0;
    BootMachine() {
        std::string c = machine.root + "/glyvant/c";
        std::filesystem::create_directories(c + "/windows/system");
        WriteHost(c + "/windows/win.ini", "[fonts]\r\nFuzz (TrueType)=" + machine.dos + "\r\n");
        std::string box = gditest::BuildDrawableFont().AsString();
        boxBytes = box.size();
        WriteHost(c + "/windows/system/box.ttf", box);
        platform::ResetMachine();  // the DOS view sees the new files
        platform::offscreen::Use();
    }
    static void WriteHost(const std::string& path, const std::string& bytes) {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
        std::fclose(f);
    }
};

// The size of the file the font of this name is drawn from; GDI_ERROR for
// a stock face.
DWORD DrawnFileBytes(LPCSTR name) {
    HDC dc = GetDC(0);
    if (!dc) Fail("no screen DC");
    HFONT font = CreateFont(-16, 0, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name);
    HGDIOBJ old = SelectObject(dc, font);
    TextOut(dc, 0, 0, "Box", 3);
    DWORD bytes = GetFontData(dc, 0, 0, nullptr, 0);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(0, dc);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static BootMachine boot;
    FotContents contents;
    std::string raw(reinterpret_cast<const char*>(data), size);
    CheckedDecode(raw, contents);
    std::string bytes = WithChecksum(raw);
    FotCheck check = CheckedDecode(bytes, contents);

    boot.machine.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    platform::gdi::ResetFontResources();  // the next use adds the registered fonts, as at start
    const std::string name = check == FotCheck::Ok ? contents.fullName : kBoxFull;
    DWORD drawn = DrawnFileBytes(name.c_str());
    bool added = drawn != GDI_ERROR;
    if (added && check != FotCheck::Ok) Fail("a damaged resource added a face");
    if (added && drawn != boot.boxBytes) Fail("a face drawn from another file than the box font");
    if (added && contents.fullName != kBoxFull) Fail("a face added under another full name than its file's");
    if (!added && check == FotCheck::Ok && NamesBoxFont(contents)) Fail("a good resource added no face");
    platform::gdi::ResetFontResources();
    return 0;
}
