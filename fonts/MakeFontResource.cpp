#include "fonts/MakeFontResource.h"

#include "fonts/IsSystemDir.h"
#include "fonts/SamePath.h"
#include "support/CopyStream.h"
#include "support/DosServices.h"
#include "support/PathSplit.h"
#include "support/PathStrings.h"
#include "support/QevFileStream.h"

#include <cstring>

namespace {

// DOS takes paths of at most 79 characters; the copy destination is held so.
constexpr UINT CopyDestinationBytes = 80;
constexpr char ResourceExtension[] = ".FOT";

// The names MakeFontResource builds from the TrueType file's path.
struct FontFileNames {
    char sourceDir[PathDriveMax + PathDirectoryMax + 1];  // drive + directory
    char fileName[PathNameMax + PathExtensionMax + 1];    // base name + extension
    char baseName[PathNameMax + 1];
    char copyDestination[CopyDestinationBytes];
};

// Appends tail to text when the whole fits in size bytes.
bool AppendWithin(LPSTR text, LPCSTR tail, size_t size) {
    size_t length = std::strlen(text);
    if (length + std::strlen(tail) >= size) return false;
    std::strcpy(text + length, tail);
    return true;
}

// Step 1: split the path and build the copy destination and the resource
// path (in `resource`). False when the resource path would not fit its
// buffer; an over-long copy destination is left empty (a copy then fails).
bool BuildNames(LPCSTR path, LPSTR resource, FontFileNames& names) {
    char drive[PathDriveMax + 1];
    char directory[PathDirectoryMax + 1];
    char extension[PathExtensionMax + 1];
    SplitPath(path, drive, directory, names.baseName, extension);
    std::strcpy(names.sourceDir, drive);
    std::strcat(names.sourceDir, directory);
    std::strcpy(names.fileName, names.baseName);
    std::strcat(names.fileName, extension);

    if (std::strlen(resource) + 1 >= FontResourcePathBytes) return false;
    if (LastChar(resource) != '/') AddBackslash(resource);  // 'C:/FONTS/' is whole too
    std::strcpy(names.copyDestination, "");
    if (std::strlen(resource) + std::strlen(names.fileName) < CopyDestinationBytes) {
        std::strcpy(names.copyDestination, resource);
        std::strcat(names.copyDestination, names.fileName);
    }
    return AppendWithin(resource, names.baseName, FontResourcePathBytes) &&
           AppendWithin(resource, ResourceExtension, FontResourcePathBytes);
}

// Step 2: the whole file into the copy destination. A source that cannot be
// opened creates no destination; a copy that fails midway (full disk, the
// source shrinking) is deleted, so no torn font file stays where fonts are
// listed from. A destination that cannot be opened (read-only) is left alone.
// The source is opened deny-all, so a destination that is the source under
// another spelling ('C:\SRC\.\A.TTF', a relative path) fails to open instead
// of truncating the only copy of the font.
bool CopyFontFile(LPCSTR path, LPCSTR destinationPath) {
    if (*destinationPath == '\0') return false;
    QevFileStream source(path, QevFileStream::OpenRead | QevFileStream::OpenExclusive, 0);
    if (!source.IsOk()) return false;
    QevFileStream destination(destinationPath, QevFileStream::OpenCreate, 0);
    if (!destination.IsOk()) return false;
    bool copied = CopyRest(destination, source).IsOk();  // judged while still open
    destination.Close();
    source.Close();
    if (!copied) DosDeleteFile(destinationPath);
    return copied;
}

}  // namespace

bool MakeFontResource(LPCSTR path, LPSTR resource, bool copy) {
    FontFileNames names;
    if (!BuildNames(path, resource, names)) return false;

    bool copying = copy && !SamePath(names.copyDestination, path);
    if (copying && !CopyFontFile(path, names.copyDestination)) return false;

    // Step 3: a copy in the Windows or System directory is named by bare file
    // name, found through the source directory while the resource is made;
    // every other resource names the selected file by its full path.
    LPCSTR fontFile = path;
    LPCSTR currentPath = "";
    if (copy && IsSystemDir(names.copyDestination)) {
        fontFile = names.fileName;
        currentPath = names.sourceDir;
    }

    DosDeleteFile(resource);  // an earlier resource of the same name goes
    if (!CreateScalableFontResource(0, resource, fontFile, currentPath)) return false;
    return AddFontResource(resource) > 0;
}
