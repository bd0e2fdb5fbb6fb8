#include "fonts/PlaceNewFile.h"

#include "support/CopyStream.h"
#include "support/QevFileStream.h"

#include <cstring>

namespace {

// Copies the directory part of path, with its final separator, into dir:
// "" for a bare name. False when it is longer than DOS allows.
bool DirectoryOf(LPCSTR path, LPSTR dir) {
    size_t length = 0;
    for (size_t i = 0; path[i] != '\0'; ++i)
        if (path[i] == '\\' || path[i] == '/' || path[i] == ':') length = i + 1;
    if (length > DosPathMax) return false;
    std::memcpy(dir, path, length);
    dir[length] = '\0';
    return true;
}

}  // namespace

bool MakeTempFileBeside(LPCSTR path, LPSTR temp) {
    if (!DirectoryOf(path, temp)) return false;
    HFILE file = DosCreateTempFile(temp, 0);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    return true;
}

PlaceResult PlaceFile(LPCSTR temp, LPCSTR destination) {
    WORD error = 0;
    if (DosRenameFile(temp, destination, &error)) return PlaceResult::Placed;
    // DOS refuses a rename onto an existing name with access denied.
    return error == DOSERR_ACCESS_DENIED ? PlaceResult::Exists : PlaceResult::Failed;
}

PlaceResult CopyIntoPlace(LPCSTR source, LPCSTR destination) {
    QevFileStream from(source, QevFileStream::OpenRead, 0);
    char temp[TempPathBytes];
    if (!from.IsOk() || !MakeTempFileBeside(destination, temp)) return PlaceResult::Failed;
    QevFileStream to(temp, QevFileStream::OpenWrite, 0);
    // Judged while still open; on the disk whole before it gets its name.
    bool copied = to.IsOk() && CopyRest(to, from).IsOk() && to.Commit().IsOk();
    to.Close();
    from.Close();
    if (!copied) {
        DosDeleteFile(temp);
        return PlaceResult::Failed;
    }
    PlaceResult placed = PlaceFile(temp, destination);
    if (placed != PlaceResult::Placed) DosDeleteFile(temp);
    return placed;
}

bool MakeResourceBeside(LPCSTR resource, LPSTR temp, LPCSTR fontFile, LPCSTR currentPath) {
    if (!MakeTempFileBeside(resource, temp)) return false;
    // The system writes a resource only where no file is: the name is freed
    // first, and no other process takes it, as it carries this one's id.
    DosDeleteFile(temp);
    return CreateScalableFontResource(0, temp, fontFile, currentPath) != FALSE;
}
