#include "kernel/IniDocument.h"

#include <algorithm>
#include <set>

namespace platform::kernel {
namespace {

constexpr char kNewFileEnding[] = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Windows ANSI (Latin-1) upper case: a-z and the accented small letters,
// except the division sign; y with diaeresis has no capital in the set.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    return c;
}

// Names already trimmed: most lines differ in length, found before any folding.
bool SameTrimmedName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
           });
}

bool SameName(std::string_view a, std::string_view b) { return SameTrimmedName(Trim(a), Trim(b)); }

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string_view DropQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Collects names once each, as first spelt; a set of folded names keeps a
// listing of a file with thousands of sections fast.
class UniqueNames {
public:
    // Whether the name is new (and taken).
    bool Add(const std::string& name) {
        std::string folded;
        for (char c : Trim(name)) folded += static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
        if (!seen_.insert(std::move(folded)).second) return false;
        names_.push_back(name);
        return true;
    }
    std::vector<std::string> Take() { return std::move(names_); }

private:
    std::set<std::string> seen_;
    std::vector<std::string> names_;
};

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument doc;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            doc.lines_.push_back(Classify(std::string(bytes.substr(start)), ""));
            break;
        }
        size_t endingSize = (bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n') ? 2 : 1;
        doc.lines_.push_back(Classify(std::string(bytes.substr(start, stop - start)),
                                      std::string(bytes.substr(stop, endingSize))));
        start = stop + endingSize;
    }
    return doc;
}

IniDocument::Line IniDocument::Classify(std::string text, std::string ending) {
    Line line{std::move(text), std::move(ending), Kind::Other, {}};
    std::string_view body = Trim(line.text);
    if (body.empty() || body.front() == ';') return line;
    if (body.front() == '[') {
        // "[unterminated" (a hand edit cut short) is kept but starts nothing.
        size_t close = body.find(']');
        if (close != std::string_view::npos) {
            line.kind = Kind::Section;
            line.name = std::string(Trim(body.substr(1, close - 1)));
        }
        return line;
    }
    size_t equals = body.find('=');
    if (equals == std::string_view::npos) return line;
    std::string_view key = Trim(body.substr(0, equals));
    if (key.empty()) return line;  // "=value": no name to look it up by
    line.kind = Kind::Key;
    line.name = std::string(key);
    return line;
}

std::string IniDocument::Serialise() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

IniDocument::Range IniDocument::RangeAt(size_t header) const {
    size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
    return Range{header, end};
}

// Line names are kept trimmed; the name asked for is trimmed once.
std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
    section = Trim(section);
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && SameTrimmedName(lines_[i].name, section)) return RangeAt(i);
    return std::nullopt;
}

std::optional<size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    key = Trim(key);
    for (size_t i = range.header + 1; i < range.end; ++i)
        if (lines_[i].kind == Kind::Key && SameTrimmedName(lines_[i].name, key)) return i;
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    std::optional<Range> range = FindSection(section);
    if (!range) return std::nullopt;
    std::optional<size_t> at = FindKey(*range, key);
    if (!at) return std::nullopt;
    return ValueOf(lines_[*at]);
}

std::string IniDocument::ValueOf(const Line& line) {
    std::string_view value = std::string_view(line.text).substr(line.text.find('=') + 1);
    return std::string(DropQuotes(Trim(value)));
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    UniqueNames names;
    std::optional<Range> range = FindSection(section);
    if (!range) return entries;
    for (size_t i = range->header + 1; i < range->end; ++i)
        if (lines_[i].kind == Kind::Key && names.Add(lines_[i].name))
            entries.emplace_back(lines_[i].name, ValueOf(lines_[i]));
    return entries;
}

std::vector<std::string> IniDocument::Sections() const {
    UniqueNames names;
    for (const Line& line : lines_)
        if (line.kind == Kind::Section) names.Add(line.name);
    return names.Take();
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
    UniqueNames names;
    std::optional<Range> range = FindSection(section);
    if (!range) return {};
    for (size_t i = range->header + 1; i < range->end; ++i)
        if (lines_[i].kind == Kind::Key) names.Add(lines_[i].name);
    return names.Take();
}

// New lines take the ending the file already uses; a new file gets CR LF.
std::string IniDocument::DefaultEnding() const {
    for (const Line& line : lines_)
        if (!line.ending.empty()) return line.ending;
    return kNewFileEnding;
}

// A file that did not end in a line break still does not after the insert.
void IniDocument::InsertLine(size_t index, std::string text) {
    std::string ending = DefaultEnding();
    Line line = Classify(std::move(text), ending);
    if (index > 0 && lines_[index - 1].ending.empty()) {
        lines_[index - 1].ending = ending;
        line.ending.clear();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::optional<Range> range = FindSection(section);
    if (!range) {
        // A new section goes at the end, after a blank line that separates it.
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) InsertLine(lines_.size(), "");
        InsertLine(lines_.size(), "[" + std::string(Trim(section)) + "]");
        InsertLine(lines_.size(), std::string(Trim(key)) + "=" + std::string(value));
        return true;
    }
    if (std::optional<size_t> at = FindKey(*range, key)) {
        // The key keeps its spelling and layout up to '='; only the value changes.
        Line& line = lines_[*at];
        std::string text = line.text.substr(0, line.text.find('=') + 1) + std::string(value);
        if (text == line.text) return false;
        line.text = std::move(text);
        return true;
    }
    // A new key goes after the last key of its section, before any trailing
    // comments or blank lines that separate it from the next one.
    size_t after = range->header;
    for (size_t i = range->header + 1; i < range->end; ++i)
        if (lines_[i].kind == Kind::Key) after = i;
    InsertLine(after + 1, std::string(Trim(key)) + "=" + std::string(value));
    return true;
}

bool IniDocument::DeleteKey(std::string_view section, std::string_view key) {
    std::optional<Range> range = FindSection(section);
    if (!range) return false;
    // Every copy of the key in the section goes, so that reads see it absent.
    auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->header + 1);
    auto last = lines_.begin() + static_cast<std::ptrdiff_t>(range->end);
    auto kept = std::remove_if(first, last, [&](const Line& line) {
        return line.kind == Kind::Key && SameName(line.name, key);
    });
    if (kept == last) return false;
    lines_.erase(kept, last);
    return true;
}

bool IniDocument::DeleteSection(std::string_view section) {
    bool changed = false;
    // Every section of that name goes, so that a later duplicate does not
    // show up in its place.
    while (std::optional<Range> range = FindSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
        changed = true;
    }
    return changed;
}

bool IniDocument::ValidSection(std::string_view section) {
    return !HasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool IniDocument::ValidKey(std::string_view key) {
    std::string_view name = Trim(key);
    return !name.empty() && !HasLineBreak(name) && name.find('=') == std::string_view::npos &&
           name.front() != ';' && name.front() != '[';
}

bool IniDocument::ValidValue(std::string_view value) { return !HasLineBreak(value); }

}  // namespace platform::kernel
