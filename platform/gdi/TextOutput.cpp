// TextOut, ExtTextOut and the text measuring calls.
#include <algorithm>
#include <cstring>

#include "gdi/Colors.h"
#include "TextRun.h"
#include "trace/TraceLog.h"

using namespace platform::gdi;

namespace {

std::string Traced(const char* text, int count) { return text && count > 0 ? std::string(text, count) : ""; }

// The run's top-left from the reference point and the DC's alignment.
void Align(const DcState& dc, RealizedFont& font, int width, int& x, int& y) {
    UINT horizontal = dc.textAlign & (TA_CENTER | TA_RIGHT);
    if (horizontal == TA_CENTER) x -= width / 2;
    else if (horizontal == TA_RIGHT) x -= width;
    UINT vertical = dc.textAlign & TA_BASELINE;
    if (vertical == TA_BASELINE) y -= font.metrics.tmAscent;
    else if (vertical == TA_BOTTOM) y -= font.metrics.tmHeight;
}

BOOL Output(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, int count,
            const int* dx) {
    DcState* dc = FindDC(hdc);
    if (!dc || count < 0 || (count > 0 && !text)) return FALSE;
    RealizedFont& font = DcFont(*dc);
    bool updateCp = dc->textAlign & TA_UPDATECP;
    if (updateCp) {
        x = dc->penX;
        y = dc->penY;
    }
    Box box = rect ? ToBox(*rect) : Box{};
    if (rect && (options & ETO_OPAQUE)) {
        Box fill = dc->ToSurface(box);
        dc->surface->FillRect(fill.left, fill.top, fill.right, fill.bottom, NearestRgb(dc->bkColor));
    }
    int width = font.Extent(text, count);
    if (dx) {
        width = 0;
        for (int i = 0; i < count; ++i) width += dx[i];
    }
    TextRun run;
    run.x = x;
    run.y = y;
    Align(*dc, font, width, run.x, run.y);
    run.text = text;
    run.count = count;
    run.dx = dx;
    run.clip = rect && (options & ETO_CLIPPED) ? &box : nullptr;
    DrawRun(*dc, font, run);
    if (updateCp) dc->penX = x + width;
    return TRUE;
}

}  // namespace

BOOL WINAPI TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
    BOOL ok = Output(dc, x, y, 0, nullptr, text, count, nullptr);
    platform::trace::Record("TextOut", {dc, x, y}, Traced(text, count), ok);
    return ok;
}

BOOL WINAPI ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                       UINT count, int* dx) {
    BOOL ok = Output(dc, x, y, options, rect, text, static_cast<int>(count), dx);
    platform::trace::Record("ExtTextOut", {dc, x, y, options}, Traced(text, static_cast<int>(count)), ok);
    return ok;
}

DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR text, int count) {
    DcState* dc = FindDC(hdc);
    if (!dc || count < 0 || (count > 0 && !text)) return 0;
    RealizedFont& font = DcFont(*dc);
    int width = std::min(font.Extent(text, count), 0xFFFF);
    return static_cast<DWORD>(width) | (static_cast<DWORD>(static_cast<WORD>(font.metrics.tmHeight)) << 16);
}

BOOL WINAPI GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    DcState* dc = FindDC(hdc);
    if (!dc || !metrics) return FALSE;
    *metrics = DcFont(*dc).Metrics();
    return TRUE;
}

int WINAPI GetTextFace(HDC hdc, int size, LPSTR face) {
    DcState* dc = FindDC(hdc);
    if (!dc || size <= 0 || !face) return 0;
    const std::string& name = DcFont(*dc).faceName;
    int copied = std::min(static_cast<int>(name.size()), size - 1);
    std::memcpy(face, name.data(), copied);
    face[copied] = 0;
    return copied;
}
