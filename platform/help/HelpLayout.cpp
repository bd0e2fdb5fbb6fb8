#include "HelpLayout.h"

#include <algorithm>

namespace platform::help {
namespace {

int TextWidth(HDC dc, const std::string& s) {
    return s.empty() ? 0 : LOWORD(GetTextExtent(dc, s.c_str(), static_cast<int>(s.size())));
}

int FontHeight(HDC dc) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    return std::max(1, static_cast<int>(tm.tmHeight + tm.tmExternalLeading));
}

// Places words left to right, starting a new line when the next word does
// not fit; the running state of one paragraph.
class LineFiller {
public:
    LineFiller(HDC dc, TopicLayout& out, int left, int right, int y, bool title)
        : dc_(dc), out_(out), left_(left), right_(right), x_(left), y_(y), title_(title),
          height_(FontHeight(dc)), space_(TextWidth(dc, " ")) {}

    void Word(const std::string& word, bool spaceBefore, int link) {
        int width = TextWidth(dc_, word);
        int gap = (spaceBefore && x_ > left_) ? space_ : 0;
        if (x_ > left_ && x_ + gap + width > right_) NewLine(), gap = 0;
        if (x_ == left_ && width > right_ - left_) return Broken(word, link);
        Place(word, x_ + gap, width, link, gap);
    }
    int Bottom() const { return x_ > left_ ? y_ + height_ : y_; }
    int LineHeight() const { return height_; }

private:
    HDC dc_;
    TopicLayout& out_;
    int left_, right_, x_, y_;
    bool title_;
    int height_, space_;

    void NewLine() { x_ = left_, y_ += height_; }

    // The underline of a link runs under the space between its words too.
    void Place(const std::string& word, int x, int width, int link, int gap) {
        out_.pieces.push_back({x, y_, word, title_, link});
        if (link >= 0) {
            std::vector<Box>& rects = out_.links[link].rects;
            if (!rects.empty() && rects.back().top == y_ && rects.back().right == x - gap)
                rects.back().right = x + width;
            else
                rects.push_back({x, y_, x + width, y_ + height_});
        }
        x_ = x + width;
    }

    // A word longer than a whole line (a long path) is split where it must be.
    void Broken(const std::string& word, int link) {
        size_t at = 0;
        while (at < word.size()) {
            size_t n = 1;
            while (at + n < word.size() && TextWidth(dc_, word.substr(at, n + 1)) <= right_ - left_) ++n;
            if (x_ > left_) NewLine();
            std::string part = word.substr(at, n);
            Place(part, x_, TextWidth(dc_, part), link, 0);
            at += n;
        }
    }
};

// Splits a run into words, remembering whether a space came before each.
void FillRun(LineFiller& filler, const std::string& text, int link, bool& spaceBefore) {
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            spaceBefore = true;
            ++at;
            continue;
        }
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        filler.Word(text.substr(at, end - at), spaceBefore, link);
        spaceBefore = false;
        at = end;
    }
}

int LayOutTitle(HDC dc, const HelpFonts& fonts, const std::string& title, int right,
                TopicLayout& out) {
    HGDIOBJ old = SelectObject(dc, fonts.title);
    LineFiller filler(dc, out, kMargin, right, kMargin, true);
    bool space = false;
    FillRun(filler, title, -1, space);
    int bottom = filler.Bottom() + filler.LineHeight() / 2;
    SelectObject(dc, old);
    return bottom;
}

}  // namespace

TopicLayout LayOutTopic(HDC dc, const HelpFonts& fonts, const Topic& topic, int width) {
    TopicLayout out;
    const int right = std::max(kMargin + 1, width - kMargin);
    int y = LayOutTitle(dc, fonts, topic.title, right, out);
    HGDIOBJ old = SelectObject(dc, fonts.body);
    const int bulletIndent = TextWidth(dc, "o  ");
    out.lineHeight = FontHeight(dc);
    for (const Paragraph& p : topic.paragraphs) {
        const int left = kMargin + (p.bullet ? bulletIndent : 0);
        if (p.bullet) {
            const int size = std::max(3, out.lineHeight / 4);
            out.pieces.push_back({kMargin + 2, y + (out.lineHeight - size) / 2, "", false, -1, size});
        }
        LineFiller filler(dc, out, left, std::max(left + 1, right), y, false);
        bool space = false;
        for (const Run& run : p.runs) {
            int link = -1;
            if (!run.target.empty()) {
                out.links.push_back({run.target, {}});
                link = static_cast<int>(out.links.size()) - 1;
            }
            FillRun(filler, run.text, link, space);
        }
        y = filler.Bottom() + out.lineHeight / 2;
    }
    SelectObject(dc, old);
    out.height = y + kMargin;
    return out;
}

}  // namespace platform::help
