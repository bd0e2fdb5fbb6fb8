#include "fonts/InstallRecord.h"

#include <cstdio>
#include <cstdint>

namespace {

// The first line names the kind.
constexpr const char* Headings[] = {"GLYVANT INSTALL 1", "GLYVANT REMOVE 1"};
constexpr char KeyField[] = "key=";
constexpr char ValueField[] = "value=";
constexpr char FileField[] = "file=";
constexpr char EndField[] = "end ";
constexpr char LineEnd[] = "\r\n";
constexpr size_t MaxFiles = 8;

// FNV-1a over the bytes: any change of a byte or of the length shows.
uint32_t Checksum(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string Hex(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", unsigned(value));
    return text;
}

// A field fits on its line and reads as the same C string: no CR, LF or NUL.
bool Plain(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos; }

bool StartsWith(const std::string& text, const char* field, std::string& rest) {
    std::string prefix(field);
    if (text.compare(0, prefix.size(), prefix) != 0) return false;
    rest = text.substr(prefix.size());
    return true;
}

// The lines of text, each with its line end taken off; false when a line
// does not end with one.
bool Lines(const std::string& text, std::vector<std::string>& lines) {
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(LineEnd, at);
        if (end == std::string::npos) return false;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return true;
}

// Heading, key, value, the files, then the end line.
bool ReadFields(const std::vector<std::string>& lines, InstallRecord& record) {
    if (lines.size() < 4 || lines.size() > 4 + MaxFiles) return false;
    if (lines[0] == Headings[1])
        record.kind = InstallRecord::Kind::Remove;
    else if (lines[0] != Headings[0])
        return false;
    // Lines end in CR LF only: a lone CR or LF inside a field is damage, and
    // would split the WIN.INI line the key and value are written to.
    if (!StartsWith(lines[1], KeyField, record.key) || record.key.empty() || !Plain(record.key)) return false;
    if (!StartsWith(lines[2], ValueField, record.value) || record.value.empty() || !Plain(record.value))
        return false;
    for (size_t i = 3; i + 1 < lines.size(); ++i) {
        std::string file;
        if (!StartsWith(lines[i], FileField, file) || file.empty() || !Plain(file)) return false;
        record.files.push_back(file);
    }
    return true;
}

}  // namespace

bool EncodeInstallRecord(const InstallRecord& record, std::string& text) {
    if (!Plain(record.key) || !Plain(record.value) || record.key.empty() || record.value.empty() ||
        record.files.size() > MaxFiles)
        return false;
    text = std::string(Headings[record.kind == InstallRecord::Kind::Remove]) + LineEnd;
    text += KeyField + record.key + LineEnd + ValueField + record.value + LineEnd;
    for (const std::string& file : record.files) {
        if (!Plain(file) || file.empty()) return false;
        text += FileField + file + LineEnd;
    }
    text += EndField + Hex(Checksum(text)) + LineEnd;
    return text.size() <= InstallRecordMaxBytes;
}

bool DecodeInstallRecord(const std::string& text, InstallRecord& record) {
    record = InstallRecord{};
    std::vector<std::string> lines;
    size_t endLine = text.rfind(EndField);
    bool whole = text.size() <= InstallRecordMaxBytes && endLine != std::string::npos &&
                 endLine >= 2 && text.compare(endLine - 2, 2, LineEnd) == 0 &&
                 text.substr(endLine) == EndField + Hex(Checksum(text.substr(0, endLine))) + LineEnd &&
                 Lines(text, lines) && ReadFields(lines, record);
    if (!whole) record = InstallRecord{};
    return whole;
}
