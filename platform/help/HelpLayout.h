// Word-wrapping a help topic to a width: where each word is drawn and the
// rectangles each link covers, in topic coordinates (0 = top of the topic).
#ifndef GLYVANT_PLATFORM_HELP_HELP_LAYOUT_H
#define GLYVANT_PLATFORM_HELP_HELP_LAYOUT_H

#include <windows.h>

#include <string>
#include <vector>

#include "HelpFile.h"

namespace platform::help {

struct HelpFonts {
    HFONT title;
    HFONT body;
};

struct Piece {
    int x, y;
    std::string text;
    bool title = false;
    int link = -1;        // index into TopicLayout::links, -1 for plain text
    int bulletSize = 0;   // > 0: a bullet of this size, no text
};

// In topic coordinates, which may pass the 16 bits of a RECT in a long topic.
struct Box {
    int left, top, right, bottom;
};

struct LinkSpot {
    std::string target;
    std::vector<Box> rects;  // one per line the link's words fall on
};

struct TopicLayout {
    std::vector<Piece> pieces;
    std::vector<LinkSpot> links;  // in reading order, as Tab visits them
    int height = 0;               // of the whole topic, margins included
    int lineHeight = 1;           // of body text: one step of the scroll bar's arrows
};

constexpr int kMargin = 8;

// Lays the topic out for a view `width` pixels wide, measuring with dc.
// A word wider than the line is broken between characters.
TopicLayout LayOutTopic(HDC dc, const HelpFonts& fonts, const Topic& topic, int width);

}  // namespace platform::help

#endif
