#include "ListBoxDir.h"


#include "base/AsciiCase.h"
#include "dos/DosMachine.h"

#include <string_view>

namespace platform::controls {
namespace {

// A name or pattern as DOS's 11-character field: name padded to 8, extension
// to 3; '*' fills the rest of its field with '?'.
// Built in place, with no string besides the field: a folder of thousands of
// files makes one for each.
std::string Field(const std::string& text) {
    std::string out(11, ' ');
    if (text == "." || text == "..") return out.replace(0, text.size(), text);
    size_t dot = text.find('.');
    std::string_view whole = text;
    std::string_view name = whole.substr(0, dot);
    std::string_view ext = dot == std::string::npos ? std::string_view() : whole.substr(dot + 1);
    auto put = [&out](std::string_view part, size_t at, size_t width) {
        for (size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                for (size_t j = i; j < width; ++j) out[at + j] = '?';
                return;
            }
            out[at + i] = AsciiUpper(part[i]);
        }
    };
    put(name, 0, 8);
    put(ext, 8, 3);
    return out;
}

// The directory part of a path text ("c:\fonts\" of "c:\fonts\*.ttf") and its pattern.
void SplitPathText(const std::string& pathText, std::string& dir, std::string& pattern) {
    size_t cut = pathText.find_last_of("\\/:");
    dir = cut == std::string::npos ? "" : pathText.substr(0, cut + 1);
    pattern = cut == std::string::npos ? pathText : pathText.substr(cut + 1);
    if (pattern.empty()) pattern = "*.*";
}

// The folder to list: a trailing separator is dropped except at a root.
std::string ListFolder(const std::string& dir) {
    if (dir.empty()) return ".";
    if (dir.back() == ':') return dir + ".";
    std::string d = dir;
    bool root = d.size() == 1 || (d.size() == 3 && d[1] == ':');
    if (!root && (d.back() == '\\' || d.back() == '/')) d.pop_back();
    return d;
}

bool Wanted(const dos::Listed& e, UINT attributes) {
    const bool exclusive = attributes & DDL_EXCLUSIVE;
    if (e.hidden && !(attributes & DDL_HIDDEN)) return false;
    if (e.directory) return attributes & DDL_DIRECTORY;
    if (!exclusive) return true;  // DOS lists ordinary and read-only files always
    if (e.readOnly && (attributes & DDL_READONLY)) return true;
    if (e.hidden && (attributes & DDL_HIDDEN)) return true;
    return attributes & DDL_ARCHIVE;  // the DOS view sets the archive bit on every file
}

// Whether a name's field matches a pattern's field.
bool FieldsMatch(const std::string& name, const std::string& pattern) {
    for (size_t i = 0; i < 11; ++i)
        if (pattern[i] != '?' && pattern[i] != name[i]) return false;
    return true;
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    return FieldsMatch(Field(name), Field(pattern));
}

int DirectoryEntries(const std::string& pathText, UINT attributes, std::vector<std::string>& entries) {
    entries.clear();
    const bool drivesOnly = (attributes & DDL_EXCLUSIVE) && (attributes & DDL_DRIVES) &&
                            !(attributes & (DDL_DIRECTORY | DDL_READONLY | DDL_HIDDEN |
                                            DDL_SYSTEM | DDL_ARCHIVE));
    if (!drivesOnly) {
        std::string dir, pattern;
        SplitPathText(pathText, dir, pattern);
        dos::Resolved where = dos::Resolve(ListFolder(dir), dos::Need::Existing);
        if (where.error) return where.error;
        if (where.kind != dos::Kind::Directory) return DOSERR_PATH_NOT_FOUND;
        std::vector<dos::Listed> listed;
        // Only an exclusive listing of read-only files needs each file's mode.
        bool withReadOnly = (attributes & DDL_EXCLUSIVE) && (attributes & DDL_READONLY);
        if (int error = dos::List(where.dos, listed, withReadOnly)) return error;
        const std::string patternField = Field(pattern);
        // Below a root the parent comes first, as DOS lists it when the pattern takes it.
        bool root = where.dos.size() <= 3;
        if ((attributes & DDL_DIRECTORY) && !root && MatchesPattern("..", pattern)) entries.push_back("[..]");
        for (const dos::Listed& e : listed) {
            if (e.name == "." || e.name == ".." || !Wanted(e, attributes)) continue;
            if (!FieldsMatch(Field(e.name), patternField)) continue;
            entries.push_back(e.directory ? "[" + AsciiLower(e.name) + "]" : AsciiLower(e.name));
        }
    }
    if (attributes & DDL_DRIVES)
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (dos::DriveMapped(letter)) entries.push_back(std::string("[-") + AsciiLower(std::string(1, letter)) + "-]");
    return 0;
}

}  // namespace platform::controls
