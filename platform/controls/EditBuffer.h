// The text of a single-line edit control with its selection: an anchor and
// a caret, the selection lying between them. Knows nothing of drawing; the
// control says whether a candidate text fits its field.
#ifndef GLYVANT_PLATFORM_CONTROLS_EDIT_BUFFER_H
#define GLYVANT_PLATFORM_CONTROLS_EDIT_BUFFER_H

#include <cstddef>
#include <functional>
#include <string>

namespace platform::controls {

class EditBuffer {
public:
    // True when the whole candidate text can be shown (a field that does not
    // scroll stops taking characters at its right edge).
    using Fits = std::function<bool(const std::string&)>;

    const std::string& Text() const { return text_; }
    size_t Caret() const { return caret_; }
    size_t Anchor() const { return anchor_; }
    size_t SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t SelEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }
    std::string Selected() const { return text_.substr(SelStart(), SelEnd() - SelStart()); }

    // Replaces the whole text; caret and anchor go to its start.
    void SetText(const std::string& text);
    // Positions are clamped to the text.
    void Select(size_t anchor, size_t caret);
    // Moves the caret; without `extend` the selection collapses onto it.
    void MoveCaret(size_t position, bool extend);

    // Replaces the selection with as much of `insert` as the limit and the
    // field allow; the caret ends after what went in. Returns how many
    // characters went in, and sets `refused` when some did not.
    size_t ReplaceSelection(const std::string& insert, size_t limit, const Fits& fits,
                            bool& refused);
    // Backspace and Delete: the selection when there is one, else the
    // character before or after the caret. False when nothing changed.
    bool DeleteBackward();
    bool DeleteForward();

    // Word boundaries around a position (words are runs of characters that
    // are not spaces), for double clicks and Ctrl+arrows.
    size_t WordStart(size_t position) const;
    size_t WordEnd(size_t position) const;
    size_t PreviousWord(size_t position) const;
    size_t NextWord(size_t position) const;

private:
    bool EraseSelection();

    std::string text_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
};

}  // namespace platform::controls

#endif
