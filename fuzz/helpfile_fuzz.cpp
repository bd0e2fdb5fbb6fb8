// Fuzzes the help file reader and its layout: each input is a help file's
// text, parsed as the help window parses it, and every topic is laid out at
// the help window's width and at a narrow one, with the window's own fonts
// on the offscreen screen. A document with no topic, a link naming no topic,
// a link that covers no spot to click, a word drawn past the line (but a
// single character wider than the whole line), text lost or made up by the
// wrapping, or a topic number that leads elsewhere aborts the run.
#include "help/HelpFile.h"
#include "help/HelpLayout.h"

#include "fuzz/HostFontConfigLeak.h"

#include <offscreen_driver.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace platform::help;

void Require(bool condition) {
    if (!condition) std::abort();
}

// The help window's fonts, on the screen's device context.
struct Screen {
    HDC dc;
    HelpFonts fonts;
    int windowWidth;
    Screen() {
        platform::offscreen::Use();
        dc = GetDC(0);
        fonts.title = CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
        fonts.body = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
        // The view of a help window as it opens: two thirds of the screen.
        windowWidth = GetSystemMetrics(SM_CXSCREEN) * 2 / 3 - 16;
        Require(dc != 0 && fonts.title != 0 && fonts.body != 0 && windowWidth > 100);
    }
    // Measured in slices, each far narrower than the 16 bits of an extent,
    // so that a piece wider than those 16 bits shows its true width.
    int Width(const Piece& piece) const {
        SelectObject(dc, piece.title ? fonts.title : fonts.body);
        int width = 0;
        for (size_t at = 0; at < piece.text.size(); at += 512) {
            const std::string slice = piece.text.substr(at, 512);
            width += LOWORD(GetTextExtent(dc, slice.c_str(), static_cast<int>(slice.size())));
        }
        return width;
    }
};

std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

void CheckLayout(const Screen& screen, const HelpDocument& doc, const Topic& topic, int width) {
    const TopicLayout layout = LayOutTopic(screen.dc, screen.fonts, topic, width);
    std::string title, body;
    for (const Piece& piece : layout.pieces) {
        if (piece.bulletSize > 0) {
            Require(piece.text.empty() && piece.x >= kMargin && piece.x + piece.bulletSize <= width);
            continue;
        }
        Require(!piece.text.empty() && piece.x >= kMargin && piece.y >= kMargin);
        Require(piece.x + screen.Width(piece) <= width - kMargin || piece.text.size() == 1);
        Require(piece.y < layout.height);
        Require(piece.link < static_cast<int>(layout.links.size()) && (piece.link < 0 || !piece.title));
        (piece.title ? title : body) += piece.text;
    }
    std::string runs;
    for (const Paragraph& p : topic.paragraphs)
        for (const Run& run : p.runs) runs += run.text;
    Require(title == WithoutSpaces(topic.title));
    Require(body == WithoutSpaces(runs));
    for (const LinkSpot& link : layout.links) {
        Require(doc.Find(link.target) >= 0);
        Require(!link.rects.empty());
        for (const Box& box : link.rects)
            Require(box.left >= kMargin && box.left < box.right && box.top < box.bottom &&
                    box.bottom <= layout.height);
    }
    Require(layout.lineHeight > 0 && layout.height >= 2 * kMargin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Screen screen;
    const HelpDocument doc = ParseHelp(std::string(reinterpret_cast<const char*>(data), size));
    Require(!doc.topics.empty());
    for (const Topic& topic : doc.topics) {
        Require(!topic.title.empty());
        // A topic's number opens it, or the first topic that took the number.
        if (topic.context >= 0) {
            int found = doc.FindContext(static_cast<unsigned long>(topic.context));
            Require(found >= 0 && doc.topics[found].context == topic.context);
        }
        // Following a link: its run names a topic that opens.
        for (const Paragraph& p : topic.paragraphs)
            for (const Run& run : p.runs)
                Require(run.target.empty() || (doc.Find(run.target) >= 0 && !run.text.empty()));
        for (int width : {screen.windowWidth, 120}) CheckLayout(screen, doc, topic, width);
    }
    return 0;
}
