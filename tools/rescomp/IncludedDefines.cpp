#include "tools/rescomp/IncludedDefines.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace rescomp {
namespace {

bool IsNameChar(char c, bool first) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (!first && c >= '0' && c <= '9');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A line's text after "#" and the directive word, or nothing when the line is
// not that directive.
std::optional<std::string_view> Directive(std::string_view line, std::string_view word) {
    line = Trim(line);
    if (line.empty() || line[0] != '#') return std::nullopt;
    line = Trim(line.substr(1));
    if (line.substr(0, word.size()) != word) return std::nullopt;
    std::string_view rest = line.substr(word.size());
    if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t' && rest[0] != '"') return std::nullopt;
    return Trim(rest);
}

// "123", "0x7B", "116u": the value, or nothing for any other text.
std::optional<uint32_t> PlainNumber(std::string_view text) {
    if (!text.empty() && (text.back() == 'u' || text.back() == 'U')) text.remove_suffix(1);
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0'
                    : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                         : -1;
        if (digit < 0 || digit >= base) return std::nullopt;
        value = value * uint32_t(base) + uint32_t(digit);
    }
    return value;
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

void ReadDefines(std::string_view header, Defines& defines) {
    size_t at = 0;
    while (at <= header.size()) {
        size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        if (auto rest = Directive(header.substr(at, end - at), "define")) {
            size_t n = 0;
            while (n < rest->size() && IsNameChar((*rest)[n], n == 0)) ++n;
            std::string name(rest->substr(0, n));
            std::string_view valueText = Trim(rest->substr(n));
            size_t comment = valueText.find("//");
            if (comment != std::string_view::npos) valueText = Trim(valueText.substr(0, comment));
            if (auto value = PlainNumber(valueText); value && !name.empty()) defines[name] = *value;
        }
        at = end + 1;
    }
}

bool TakeIncludes(std::string& script, const std::string& scriptPath, const std::vector<std::string>& includeDirs,
                  Defines& defines, std::string& complaint) {
    size_t at = 0;
    int line = 1;
    while (at < script.size()) {
        size_t end = script.find('\n', at);
        if (end == std::string::npos) end = script.size();
        if (auto rest = Directive(std::string_view(script).substr(at, end - at), "include")) {
            std::string where = scriptPath + ":" + std::to_string(line) + ": ";
            if (rest->size() < 3 || rest->front() != '"' || rest->back() != '"') {
                complaint = where + "#include needs a file name in quotes";
                return false;
            }
            std::string name(rest->substr(1, rest->size() - 2));
            std::vector<std::string> places{FolderOf(scriptPath) + "/" + name};
            for (const std::string& dir : includeDirs) places.push_back(dir + "/" + name);
            std::string header;
            auto found = places.begin();
            while (found != places.end() && !ReadFile(*found, header)) ++found;
            if (found == places.end()) {
                complaint = where + "cannot find \"" + name + "\"";
                return false;
            }
            ReadDefines(header, defines);
            for (size_t i = at; i < end; ++i)
                if (script[i] != '\r') script[i] = ' ';
        }
        at = end + 1;
        ++line;
    }
    return true;
}

}  // namespace rescomp
