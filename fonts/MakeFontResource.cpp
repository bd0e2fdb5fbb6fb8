#include "fonts/MakeFontResource.h"

#include "fonts/InstallJournal.h"
#include "fonts/IsSystemDir.h"
#include "fonts/PlaceNewFile.h"
#include "fonts/RegisteredResources.h"
#include "fonts/SameContent.h"
#include "fonts/SamePath.h"
#include "support/DosServices.h"
#include "support/PathSplit.h"
#include "support/PathStrings.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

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

// Splits the path and builds the copy destination and the resource path (in
// `resource`). False when the resource path would not fit its buffer; an
// over-long copy destination is left empty (a copy then fails).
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

// from into a buffer of size bytes, cut to fit.
void Copy(LPSTR to, LPCSTR from, size_t size) {
    size_t length = std::min(std::strlen(from), size - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

// A refusal naming the file in the way; whatever was made so far goes.
FontResourceResult Refuse(FontResourceResult why, LPCSTR file, FontResourceMade& made) {
    TakeBackFontResource(made);
    Copy(made.obstacle, file, sizeof made.obstacle);
    return why;
}

FontResourceResult Fail(FontResourceMade& made) {
    TakeBackFontResource(made);
    return FontResourceResult::Failed;
}

// A file in place that holds what would be written is used as it is; any
// other content belongs to another font.
FontResourceResult UseOrRefuse(ContentMatch present, LPCSTR file, FontResourceMade& made) {
    if (present == ContentMatch::Same) return FontResourceResult::Made;
    return Refuse(FontResourceResult::FileInTheWay, file, made);
}

// The copy, put in place. A file that another process put there meanwhile
// is used when it is this very font.
FontResourceResult PlaceCopy(LPCSTR path, LPCSTR destination, FontResourceMade& made) {
    switch (CopyIntoPlace(path, destination)) {
    case PlaceResult::Placed:
        Copy(made.copy, destination, sizeof made.copy);
        return FontResourceResult::Made;
    case PlaceResult::Exists:
        return UseOrRefuse(CompareContent(destination, path), destination, made);
    default:
        return Fail(made);
    }
}

bool FileThere(LPCSTR path) {
    HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    return true;
}

// How the resource file is to name its font file.
struct FontFileRef {
    LPCSTR fontFile;     // a full path, or a bare name
    LPCSTR currentPath;  // where a bare name is found while the resource is made
};

// How a resource file already at resource compares with the one that would
// be made, which is made under a temporary name for it. False when that
// cannot be made, so that nothing can be told. While the font file it would
// name is still to be copied, a resource there is no resource of this
// install: it names a file that is not there yet.
bool PresentResource(LPCSTR resource, const FontFileRef& font, bool fontFileToCome, ContentMatch& present) {
    present = ContentMatch::Missing;
    if (!FileThere(resource)) return true;
    if (fontFileToCome) {
        present = ContentMatch::Different;
        return true;
    }
    char temp[TempPathBytes];
    if (!MakeResourceBeside(resource, temp, font.fontFile, font.currentPath)) return false;
    present = CompareContent(resource, temp);
    DosDeleteFile(temp);
    return true;
}

// The resource file, made where no file is (the system never writes over
// one). One that another process made meanwhile is used when it is the same.
FontResourceResult CreateResource(LPCSTR resource, const FontFileRef& font, FontResourceMade& made) {
    if (CreateScalableFontResource(0, resource, font.fontFile, font.currentPath)) {
        Copy(made.resource, resource, sizeof made.resource);
        return FontResourceResult::Made;
    }
    ContentMatch present = ContentMatch::Missing;
    if (!PresentResource(resource, font, false, present) || present == ContentMatch::Missing) return Fail(made);
    return UseOrRefuse(present, resource, made);
}

// What an install is to make, decided before anything is made.
struct Plan {
    FontFileRef font;
    bool copying;         // the font file is to be copied
    bool makingResource;  // the resource file is to be created: none is there
};

// The checks made before anything: a name that another font holds refuses
// the install; a copy destination or resource file that holds just what
// would be written is used as it is.
FontResourceResult MakePlan(LPCSTR path, LPCSTR resource, bool copy, const FontFileNames& names, Plan& plan,
                            FontResourceMade& made) {
    // With a copy the resource names the copy: in the Windows or System
    // directory by its bare file name (found through the source directory
    // while the resource is made), anywhere else by its whole path. Without
    // one, or when the file already lies in the target, it names the selected
    // file by its whole path.
    plan.copying = copy && !SamePath(names.copyDestination, path);
    plan.font = {path, ""};
    if (plan.copying) plan.font = {names.copyDestination, ""};
    if (copy && IsSystemDir(names.copyDestination)) plan.font = {names.fileName, names.sourceDir};

    if (plan.copying && names.copyDestination[0] == '\0') return FontResourceResult::Failed;
    if (plan.copying) {
        ContentMatch present = CompareContent(names.copyDestination, path);
        if (present == ContentMatch::Different)
            return Refuse(FontResourceResult::FileInTheWay, names.copyDestination, made);
        plan.copying = present == ContentMatch::Missing;
    }
    if (RegisteredResources().Names(resource))
        return Refuse(FileThere(resource) ? FontResourceResult::FileInTheWay : FontResourceResult::NameRegistered,
                      resource, made);
    const bool namesCopyToCome = plan.copying && plan.font.fontFile == names.copyDestination;
    ContentMatch present = ContentMatch::Missing;
    if (!PresentResource(resource, plan.font, namesCopyToCome, present)) return FontResourceResult::Failed;
    if (present == ContentMatch::Different) return Refuse(FontResourceResult::FileInTheWay, resource, made);
    plan.makingResource = present == ContentMatch::Missing;
    return FontResourceResult::Made;
}

// The files the plan makes, in the order it makes them.
std::vector<std::string> FilesToMake(const Plan& plan, LPCSTR resource, const FontFileNames& names) {
    std::vector<std::string> files;
    if (plan.copying) files.emplace_back(names.copyDestination);
    if (plan.makingResource) files.emplace_back(resource);
    return files;
}

}  // namespace

FontResourceResult MakeFontResource(LPCSTR path, LPSTR resource, bool copy, FontResourceMade& made,
                                    InstallJournal* journal) {
    made = FontResourceMade{};
    FontFileNames names;
    if (!BuildNames(path, resource, names)) return FontResourceResult::Failed;
    Plan plan;
    FontResourceResult result = MakePlan(path, resource, copy, names, plan, made);
    if (result == FontResourceResult::Made && journal && !journal->Begin(FilesToMake(plan, resource, names)))
        return FontResourceResult::Failed;
    if (result == FontResourceResult::Made && plan.copying) result = PlaceCopy(path, names.copyDestination, made);
    if (result == FontResourceResult::Made && plan.makingResource) result = CreateResource(resource, plan.font, made);
    if (result != FontResourceResult::Made) return result;
    if (AddFontResource(resource) <= 0) return Fail(made);
    Copy(made.added, resource, sizeof made.added);
    return FontResourceResult::Made;
}

FontResourceResult CheckFontResource(LPCSTR path, LPSTR resource, bool copy, FontResourceMade& made) {
    made = FontResourceMade{};
    FontFileNames names;
    if (!BuildNames(path, resource, names)) return FontResourceResult::Failed;
    Plan plan;
    return MakePlan(path, resource, copy, names, plan, made);
}

bool MakeFontResource(LPCSTR path, LPSTR resource, bool copy) {
    FontResourceMade made;
    return MakeFontResource(path, resource, copy, made) == FontResourceResult::Made;
}

void TakeBackFontResource(FontResourceMade& made) {
    if (made.added[0] != '\0') RemoveFontResource(made.added);
    if (made.resource[0] != '\0') DosDeleteFile(made.resource);
    if (made.copy[0] != '\0') DosDeleteFile(made.copy);
    made.added[0] = made.resource[0] = made.copy[0] = '\0';
}
