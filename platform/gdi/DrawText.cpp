// DrawText: mnemonic prefixes, line breaking, alignment and DT_CALCRECT.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TextRun.h"
#include "trace/TraceLog.h"

using namespace platform::gdi;

namespace {

// The text as it is shown: "&x" becomes x underlined, "&&" one "&".
struct ShownText {
    std::string chars;
    std::vector<bool> underlined;
};

ShownText StripPrefixes(const char* text, int count, bool prefixes) {
    ShownText shown;
    for (int i = 0; i < count; ++i) {
        bool mark = false;
        if (prefixes && text[i] == '&') {
            if (++i == count) break;  // a lone "&" at the end shows nothing
            mark = text[i] != '&';
        }
        shown.chars += text[i];
        shown.underlined.push_back(mark);
    }
    return shown;
}

struct Range {
    int begin, end;
};

class Layout {
public:
    Layout(const ShownText& shown, RealizedFont& font, UINT format)
        : shown_(shown), font_(font), format_(format) {}

    // Width of a range measured from the start of its line (tabs expand
    // against that start).
    int Width(Range r) const {
        int x = 0;
        for (int i = r.begin; i < r.end; ++i) x = Advance(i, x);
        return x;
    }
    int Advance(int i, int x) const {
        char c = shown_.chars[i];
        if (c == '\t' && (format_ & DT_EXPANDTABS)) {
            int tab = std::max(1, 8 * font_.AveCharWidth());  // measured only for a tab
            return (x / tab + 1) * tab;
        }
        return x + font_.Advance(static_cast<uint8_t>(c));
    }

    std::vector<Range> Lines(int maxWidth) const {
        std::vector<Range> lines;
        int n = static_cast<int>(shown_.chars.size());
        if (format_ & DT_SINGLELINE) return {Range{0, n}};
        int start = 0;
        for (int i = 0; i <= n; ++i) {
            char c = i < n ? shown_.chars[i] : '\n';
            if (c != '\n' && c != '\r') continue;
            Paragraph(Range{start, i}, maxWidth, lines);
            if (c == '\r' && i + 1 < n && shown_.chars[i + 1] == '\n') ++i;
            start = i + 1;
        }
        return lines;
    }

private:
    const ShownText& shown_;
    RealizedFont& font_;
    UINT format_;

    bool IsSpace(int i) const { return shown_.chars[i] == ' '; }

    bool WordEnd(int i, Range p) const { return i == p.end || (IsSpace(i) && !IsSpace(i - 1)); }

    // Greedy breaking between words; a word wider than the rectangle stands
    // on a line of its own; the spaces at a break are dropped.
    void Paragraph(Range p, int maxWidth, std::vector<Range>& lines) const {
        if (!(format_ & DT_WORDBREAK) || Width(p) <= maxWidth) {
            lines.push_back(p);
            return;
        }
        int lineStart = p.begin;
        while (lineStart < p.end) {
            int end = -1;
            for (int i = lineStart + 1; i <= p.end; ++i) {
                if (!WordEnd(i, p)) continue;
                if (end >= 0 && Width(Range{lineStart, i}) > maxWidth) break;
                end = i;  // the first word always goes on the line
            }
            lines.push_back(Range{lineStart, end});
            lineStart = end;
            while (lineStart < p.end && IsSpace(lineStart)) ++lineStart;
        }
    }
};

void DrawLine(DcState& dc, RealizedFont& font, const ShownText& shown, const Layout& layout, Range line,
              int x, int y, const Box* clip, bool expandTabs) {
    // Runs between tabs, each placed where its tab stop puts it.
    int pos = 0, i = line.begin;
    while (i < line.end) {
        int runStart = i, runX = pos;
        while (i < line.end && !(expandTabs && shown.chars[i] == '\t')) {
            pos = layout.Advance(i, pos);
            ++i;
        }
        TextRun run;
        run.x = x + runX;
        run.y = y;
        run.text = shown.chars.data() + runStart;
        run.count = i - runStart;
        run.clip = clip;
        for (int k = runStart; k < i; ++k)
            if (shown.underlined[k]) run.underlineIndex = k - runStart;
        DrawRun(dc, font, run);
        if (i < line.end) {  // an expanding tab
            pos = layout.Advance(i, pos);
            ++i;
        }
    }
}

int Draw(HDC hdc, const char* text, int count, RECT* rect, UINT format) {
    DcState* dc = FindDC(hdc);
    if (!dc || !rect || (!text && count != 0)) return 0;
    if (count < 0) count = static_cast<int>(std::strlen(text));
    RealizedFont& font = DcFont(*dc);
    ShownText shown = StripPrefixes(text, count, !(format & DT_NOPREFIX));
    Layout layout(shown, font, format);
    Box box = ToBox(*rect);
    std::vector<Range> lines = layout.Lines(box.right - box.left);
    int lineHeight = font.metrics.tmHeight + ((format & DT_EXTERNALLEADING) ? font.metrics.tmExternalLeading : 0);
    int height = lineHeight * static_cast<int>(lines.size());

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (Range line : lines) widest = std::max(widest, layout.Width(line));
        rect->right = static_cast<int16_t>(box.left + widest);
        rect->bottom = static_cast<int16_t>(box.top + height);
        return height;
    }
    int y = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) y = box.top + (box.bottom - box.top - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = box.bottom - lineHeight;
    }
    const Box* clip = (format & DT_NOCLIP) ? nullptr : &box;
    for (Range line : lines) {
        int width = layout.Width(line), x = box.left;
        if (format & DT_CENTER) x = box.left + (box.right - box.left - width) / 2;
        else if (format & DT_RIGHT) x = box.right - width;
        DrawLine(*dc, font, shown, layout, line, x, y, clip, format & DT_EXPANDTABS);
        y += lineHeight;
    }
    return height;
}

}  // namespace

int WINAPI DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
    RECT before = rect ? *rect : RECT{};
    int height = Draw(dc, text, count, rect, format);
    std::string traced = text ? (count < 0 ? std::string(text) : std::string(text, count)) : "";
    platform::trace::Record("DrawText", {dc, before.left, before.top, before.right, before.bottom, format},
                            traced, height);
    return height;
}
