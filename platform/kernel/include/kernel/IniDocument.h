// The text of a profile (.INI) file as a list of lines: lookups of sections
// and keys, and edits that keep every other line byte for byte.
#ifndef GLYVANT_PLATFORM_KERNEL_INI_DOCUMENT_H
#define GLYVANT_PLATFORM_KERNEL_INI_DOCUMENT_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::kernel {

// Rules of the format:
// - Lines end in CR LF, LF or a lone CR; each line keeps its own ending, and
//   the last line may have none.
// - "[name]" (leading blanks allowed, anything after ']' ignored) starts a
//   section; a line opening with '[' but without ']' is kept and is nothing.
// - Inside a section, "key=value" is a key; blanks around the key and the
//   value are dropped, then one pair of enclosing quotes ("..." or '...').
//   Lines starting with ';', lines without '=' and lines before the first
//   section are kept but are no keys.
// - Names match without regard to case (Windows ANSI); the first match wins.
class IniDocument {
public:
    static IniDocument Parse(std::string_view bytes);
    std::string Serialise() const;

    // The value of a key in the first section of that name; none when absent.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Section names in file order, each name once (as first spelt).
    std::vector<std::string> Sections() const;
    // Key names of the first section of that name, each once; empty when absent.
    std::vector<std::string> Keys(std::string_view section) const;
    // The same keys, each with the value Get gives it, in one pass.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

    // Edits return whether the text changed. Set expects names and a value
    // that pass the Valid* checks below.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

    // Whether a name or value can be written without changing the meaning of
    // other lines (no line breaks, no ']' in a section, no '=' in a key...).
    static bool ValidSection(std::string_view section);
    static bool ValidKey(std::string_view key);
    static bool ValidValue(std::string_view value);

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text;    // without its ending
        std::string ending;  // "\r\n", "\n", "\r" or "" (end of file)
        Kind kind = Kind::Other;
        std::string name;    // section or key name, trimmed
    };
    struct Range {
        size_t header;  // index of the "[name]" line
        size_t end;     // one past the section's last line
    };

    static Line Classify(std::string text, std::string ending);
    static std::string ValueOf(const Line& line);  // of a key line
    std::optional<Range> FindSection(std::string_view section) const;
    Range RangeAt(size_t header) const;
    std::optional<size_t> FindKey(const Range& range, std::string_view key) const;
    std::string DefaultEnding() const;
    void InsertLine(size_t index, std::string text);

    std::vector<Line> lines_;
};

}  // namespace platform::kernel

#endif
