// CreateFont and CreateFontIndirect: font objects hold their LOGFONT and the
// whole face name given (a LOGFONT keeps 31 characters of it); the font mapper
// runs when text is first drawn or measured with them.
#include <cstring>

#include "GdiObjects.h"
#include "trace/TraceLog.h"

using namespace platform::gdi;

namespace {

// Longer than any face name a font file holds (the name reader keeps 128).
constexpr size_t kMaxFaceName = 255;

HFONT MakeFont(const LOGFONT& font, const char* face, const char* call) {
    GdiObject object;
    object.kind = ObjectKind::Font;
    object.font = font;
    object.font.lfFaceName[LF_FACESIZE - 1] = 0;
    object.face = face ? std::string(face, strnlen(face, kMaxFaceName)) : std::string();
    std::string traced = object.face;
    HFONT handle(AddObject(std::move(object)));
    platform::trace::Record(call,
                            {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation,
                             font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut,
                             font.lfCharSet, font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,
                             font.lfPitchAndFamily},
                            traced, handle);
    return handle;
}

}  // namespace

HFONT WINAPI CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                        BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision,
                        BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT font{};
    font.lfHeight = static_cast<int16_t>(height);
    font.lfWidth = static_cast<int16_t>(width);
    font.lfEscapement = static_cast<int16_t>(escapement);
    font.lfOrientation = static_cast<int16_t>(orientation);
    font.lfWeight = static_cast<int16_t>(weight);
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = charSet;
    font.lfOutPrecision = outputPrecision;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitchAndFamily;
    if (face) std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return MakeFont(font, face, "CreateFont");
}

HFONT WINAPI CreateFontIndirect(const LOGFONT* font) {
    if (!font) return 0;
    char face[LF_FACESIZE] = {};
    std::memcpy(face, font->lfFaceName, LF_FACESIZE - 1);
    return MakeFont(*font, face, "CreateFontIndirect");
}
