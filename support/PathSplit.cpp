#include "support/PathSplit.h"

#include <algorithm>
#include <cstring>

#include "support/PathStrings.h"

namespace {

// Only the first 80 characters of a path (after leading blanks) count.
constexpr size_t kConsidered = 80;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsWildcard(char c) { return c == '*' || c == '?'; }

// Where the parts of the considered text begin and end: drive [0, driveEnd),
// directory [driveEnd, nameStart), name [nameStart, extStart), extension
// [extStart, length).
struct PathScan {
    size_t length = 0;
    size_t driveEnd = 0;
    size_t nameStart = 0;
    size_t extStart = 0;
    bool wildcards = false;
};

// The final component, from start to length, is exactly "." or "..".
bool IsDotComponent(const char* text, size_t start, size_t length) {
    size_t size = length - start;
    return (size == 1 || size == 2) && std::strspn(text + start, ".") >= size;
}

PathScan ScanPath(const char* text, size_t length) {
    PathScan scan;
    scan.length = length;
    // A ":" in the second position ends the drive.
    if (length >= 2 && text[1] == ':') scan.driveEnd = 2;
    scan.nameStart = scan.driveEnd;
    scan.extStart = length;
    // From the end towards the start, down to the drive.
    bool separatorMet = false;
    for (size_t i = length; i-- > scan.driveEnd && !separatorMet;) {
        char c = text[i];
        if (IsWildcard(c)) {
            scan.wildcards = true;
        } else if (c == '.' && scan.extStart == length) {
            scan.extStart = i;  // the first dot met starts the extension
        } else if (IsSeparator(c)) {
            separatorMet = true;  // ends the name; the directory includes it
            scan.nameStart = i + 1;
        }
    }
    // A final "." or ".." after a separator, the colon or the start belongs
    // to the directory: 'C:\FONTS\..' has no name.
    if (IsDotComponent(text, scan.nameStart, length)) {
        scan.nameStart = length;
        scan.extStart = length;
    }
    return scan;
}

// Copies [begin, end) of text into part, cut to limit characters. Returns
// whether the part is present.
bool TakePart(LPSTR part, const char* text, size_t begin, size_t end, size_t limit) {
    if (part != nullptr) {
        size_t size = std::min(end - begin, limit);
        std::memcpy(part, text + begin, size);
        part[size] = '\0';
    }
    return end > begin;
}

}  // namespace

UINT SplitPath(LPCSTR path, LPSTR drive, LPSTR directory, LPSTR name, LPSTR extension) {
    for (LPSTR part : {drive, directory, name, extension})
        if (part != nullptr) part[0] = '\0';
    const char* text = path != nullptr ? path : "";
    while (*text == ' ') ++text;
    PathScan scan = ScanPath(text, std::min(std::strlen(text), kConsidered));

    UINT flags = scan.wildcards ? PathWildcards : 0;
    if (TakePart(drive, text, 0, scan.driveEnd, PathDriveMax)) flags |= PathDrive;
    if (TakePart(directory, text, scan.driveEnd, scan.nameStart, PathDirectoryMax))
        flags |= PathDirectory;
    if (TakePart(name, text, scan.nameStart, scan.extStart, PathNameMax)) flags |= PathName;
    if (TakePart(extension, text, scan.extStart, scan.length, PathExtensionMax))
        flags |= PathExtension;
    return flags;
}

void MergePath(LPSTR destination, LPCSTR drive, LPCSTR directory, LPCSTR name, LPCSTR extension) {
    destination[0] = '\0';
    if (HasText(drive)) {
        AppendChar(destination, drive[0]);
        AppendChar(destination, ':');
    }
    if (HasText(directory)) {
        std::strcat(destination, directory);
        if (!IsSeparator(LastChar(directory))) AppendChar(destination, '\\');
    }
    if (name != nullptr) std::strcat(destination, name);
    if (HasText(extension)) {
        if (extension[0] != '.') AppendChar(destination, '.');
        std::strcat(destination, extension);
    }
}
