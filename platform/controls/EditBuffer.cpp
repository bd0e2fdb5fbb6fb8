#include "EditBuffer.h"

#include <algorithm>

namespace platform::controls {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void EditBuffer::SetText(const std::string& text) {
    text_ = text;
    anchor_ = caret_ = 0;
}

void EditBuffer::Select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

void EditBuffer::MoveCaret(size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
}

bool EditBuffer::EraseSelection() {
    if (!HasSelection()) return false;
    size_t start = SelStart();
    text_.erase(start, SelEnd() - start);
    anchor_ = caret_ = start;
    return true;
}

size_t EditBuffer::ReplaceSelection(const std::string& insert, size_t limit, const Fits& fits,
                                    bool& refused) {
    std::string kept = text_;
    kept.erase(SelStart(), SelEnd() - SelStart());
    size_t at = SelStart();
    size_t room = kept.size() < limit ? limit - kept.size() : 0;
    size_t count = std::min(insert.size(), room);
    // The longest start of the insertion that still fits the field (what fits
    // grows with the count, so a binary search finds it).
    if (fits && count > 0 && !fits(std::string(kept).insert(at, insert, 0, count))) {
        size_t low = 0, high = count;  // low fits, high does not
        while (high - low > 1) {
            size_t mid = low + (high - low) / 2;
            (fits(std::string(kept).insert(at, insert, 0, mid)) ? low : high) = mid;
        }
        count = low;
    }
    refused = count < insert.size();
    // Nothing of a non-empty insertion fits: the selection stays as it was.
    if (count == 0 && !insert.empty()) return 0;
    text_ = kept.insert(at, insert, 0, count);
    anchor_ = caret_ = at + count;
    return count;
}

bool EditBuffer::DeleteBackward() {
    if (EraseSelection()) return true;
    if (caret_ == 0) return false;
    text_.erase(--caret_, 1);
    anchor_ = caret_;
    return true;
}

bool EditBuffer::DeleteForward() {
    if (EraseSelection()) return true;
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, 1);
    return true;
}

size_t EditBuffer::WordStart(size_t position) const {
    position = std::min(position, text_.size());
    bool space = position < text_.size() && IsSpace(text_[position]);
    while (position > 0 && IsSpace(text_[position - 1]) == space) --position;
    return position;
}

size_t EditBuffer::WordEnd(size_t position) const {
    if (position >= text_.size()) return text_.size();
    bool space = IsSpace(text_[position]);
    while (position < text_.size() && IsSpace(text_[position]) == space) ++position;
    return position;
}

size_t EditBuffer::PreviousWord(size_t position) const {
    position = std::min(position, text_.size());
    while (position > 0 && IsSpace(text_[position - 1])) --position;
    while (position > 0 && !IsSpace(text_[position - 1])) --position;
    return position;
}

size_t EditBuffer::NextWord(size_t position) const {
    while (position < text_.size() && !IsSpace(text_[position])) ++position;
    while (position < text_.size() && IsSpace(text_[position])) ++position;
    return position;
}

}  // namespace platform::controls
