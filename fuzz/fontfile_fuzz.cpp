// Fuzzes a font file through the platform's font path as a preview takes it:
// the input becomes C:\INPUT.TTF, the program's font entry reads its full
// name and adds a preview resource in C:\TEMP, and the font of that name is
// selected into a screen DC of the offscreen host for metrics, the sample
// text, a few glyphs and its data; then the entry lets the preview go.
// Aborts on a call that fails where it must not, data that is not the
// file's, a glyph bitmap written past its size, or anything left behind:
// a file or folder on the drive, the face still drawable, an object not deleted.
#include "fonts/FontEntry.h"

#include "fuzz/FuzzMachine.h"
#include "fuzz/HostFontConfigLeak.h"

#include <offscreen_driver.h>
#include <platform_ext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr char kSample[] = "The quick brown fox jumped over the lazy dog.";
constexpr int kHeight = -24;  // the preview's sample size, in pixels
constexpr uint8_t kSentinel = 0x5A;
// The characters whose glyphs are asked for: a letter, one with a descender,
// the space (no pixels) and one above ASCII.
constexpr UINT kGlyphs[] = {'A', 'g', ' ', 0xE9};
constexpr DWORD kWholeFile = 0;
constexpr DWORD kHeadTag = 'h' | 'e' << 8 | 'a' << 16 | 'd' << 24;

void Fail(const char* what) {
    std::fprintf(stderr, "fontfile: %s\n", what);
    std::abort();
}

// A machine with the TEMP directory previews go to, kept for every run.
struct PreviewMachine {
    FuzzMachine machine;
    PreviewMachine() {
        std::filesystem::create_directories(machine.root + "/glyvant/c/temp");
        platform::ResetMachine();  // the DOS view sees the new folder
        platform::offscreen::Use();
    }

    std::string TempFolder() const { return machine.root + "/glyvant/c/temp"; }
    // Every path on drive C:, folders included, so that a run can be seen to
    // leave the drive as it found it.
    std::set<std::string> DriveListing() const {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(machine.root + "/glyvant/c"))
            paths.insert(entry.path().string());
        return paths;
    }
};

bool FolderEmpty(const std::string& host) {
    std::error_code error;
    return std::filesystem::is_empty(host, error) && !error;
}

HFONT CreatePreviewFont(LPCSTR fullName) {
    return CreateFont(kHeight, 0, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, fullName);
}

bool FoundIn(const uint8_t* data, size_t size, const uint8_t* bytes, size_t count) {
    for (size_t at = 0; at + count <= size; ++at)
        if (std::memcmp(data + at, bytes, count) == 0) return true;
    return false;
}

// Every glyph's bitmap is as long as its metrics call said, and no longer.
void CheckGlyphs(HDC dc) {
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (UINT ch : kGlyphs) {
        GLYPHMETRICS metrics{};
        DWORD size = GetGlyphOutline(dc, ch, GGO_METRICS, &metrics, 0, nullptr, &identity);
        if (size == GDI_ERROR) continue;  // a glyph the font cannot give
        if (size > (1u << 24)) Fail("a glyph bitmap of more than 16 MiB");
        std::vector<uint8_t> bitmap(size + 16, kSentinel);
        DWORD copied = GetGlyphOutline(dc, ch, GGO_BITMAP, &metrics, size, bitmap.data(), &identity);
        if (copied != size) Fail("the bitmap is not the size the metrics gave");
        for (size_t i = size; i < bitmap.size(); ++i)
            if (bitmap[i] != kSentinel) Fail("a glyph bitmap written past its size");
    }
}

// Whole-file data is the input itself; 'head', where there is one, lies in it.
void CheckData(HDC dc, const uint8_t* data, size_t size) {
    DWORD whole = GetFontData(dc, kWholeFile, 0, nullptr, 0);
    if (whole == GDI_ERROR) return;  // a stock face drawn in its place
    if (whole != size) Fail("the whole file's size is not the input's");
    std::vector<uint8_t> bytes(size + 1, kSentinel);
    if (GetFontData(dc, kWholeFile, 0, bytes.data(), DWORD(size)) != size) Fail("the whole file short");
    if (std::memcmp(bytes.data(), data, size) != 0 || bytes[size] != kSentinel) Fail("file bytes not the input's");
    DWORD head = GetFontData(dc, kHeadTag, 0, nullptr, 0);
    if (head == GDI_ERROR) return;
    if (head > size) Fail("'head' longer than the file");
    std::vector<uint8_t> table(head + 1, kSentinel);
    if (GetFontData(dc, kHeadTag, 0, table.data(), head) != head) Fail("'head' short");
    if (table[head] != kSentinel) Fail("'head' written past its size");
    if (!FoundIn(data, size, table.data(), head)) Fail("'head' bytes that are not the file's");
}

// Draws and reads the preview's font.
void UsePreview(HDC dc, LPCSTR fullName, const uint8_t* data, size_t size) {
    HFONT font = CreatePreviewFont(fullName);
    if (!font) Fail("CreateFont refused a font name the file holds");
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    if (!GetTextMetrics(dc, &tm)) Fail("no metrics for a selected font");
    RECT box{10, 10, 310, 130};
    DrawText(dc, kSample, -1, &box, DT_CENTER | DT_WORDBREAK);
    CheckGlyphs(dc);
    CheckData(dc, data, size);
    SelectObject(dc, old);
    if (!DeleteObject(font)) Fail("the font object could not be deleted");
}

// After the preview is let go, the name leads to no TrueType face.
bool FaceStillDrawn(HDC dc, LPCSTR fullName) {
    HFONT font = CreatePreviewFont(fullName);
    HGDIOBJ old = SelectObject(dc, font);
    bool drawn = GetFontData(dc, kWholeFile, 0, nullptr, 0) != GDI_ERROR;
    SelectObject(dc, old);
    DeleteObject(font);
    return drawn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PreviewMachine preview;
    static FontEntry entry;
    preview.machine.Write(data, size);
    const std::set<std::string> before = preview.DriveListing();
    LPCSTR name = entry.Select(preview.machine.dos.c_str());
    if (!name && !FolderEmpty(preview.TempFolder())) Fail("a refused preview left its resource");
    if (name) {
        std::string fullName = name;
        HDC dc = GetDC(0);
        if (!dc) Fail("no screen DC");
        UsePreview(dc, fullName.c_str(), data, size);
        entry.Release();
        if (FaceStillDrawn(dc, fullName.c_str())) Fail("the face stayed after its resource was removed");
        ReleaseDC(0, dc);
        if (!FolderEmpty(preview.TempFolder())) Fail("the preview's resource file stayed");
    }
    if (preview.DriveListing() != before) Fail("a file or folder left on the drive");
    return 0;
}
