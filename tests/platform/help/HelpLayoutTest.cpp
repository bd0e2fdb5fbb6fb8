// Word wrapping of a topic: lines stay within the width, words and links keep
// their text, and a word longer than a line is split instead of overflowing.
#include <gtest/gtest.h>
#include <offscreen_driver.h>
#include <windows.h>

#include <string>

#include "help/HelpLayout.h"

namespace {

using namespace platform::help;

TEST(HelpLayout, WrapsWithinTheWidthAndKeepsEveryCharacter) {
    platform::offscreen::Use();
    HDC dc = GetDC(0);
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    const HelpFonts fonts{font, font};
    const std::string longWord(120, 'W');
    Topic topic{"t", "Title", {{{{"some words " + longWord + " end ", ""}, {"a link here", "x"}}, true}}};
    for (int width : {60, 150, 400}) {
        const TopicLayout layout = LayOutTopic(dc, fonts, topic, width);
        std::string body;
        for (const Piece& p : layout.pieces) {
            if (p.title || p.bulletSize) continue;
            body += p.text;
            SelectObject(dc, font);
            const int right = p.x + LOWORD(GetTextExtent(dc, p.text.c_str(), static_cast<int>(p.text.size())));
            EXPECT_LE(right, width - kMargin) << width << ": '" << p.text << "'";
        }
        EXPECT_EQ(body, "somewords" + longWord + "endalinkhere") << width;
        ASSERT_EQ(layout.links.size(), 1u);
        EXPECT_FALSE(layout.links[0].rects.empty());
        EXPECT_GT(layout.height, layout.lineHeight * 3);
    }
    ReleaseDC(0, dc);
}

}  // namespace
