// CreateScalableFontResource, AddFontResource and RemoveFontResource over
// the .FOT format and the font table.
#include "FontResources.h"

#include <windows.h>

#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "dos/DosMachine.h"
#include "FontTable.h"
#include "FotFile.h"
#include "files/GuardedRead.h"
#include "trace/FaultState.h"
#include "trace/TraceLog.h"

namespace platform::gdi {
namespace {

// One added resource: the .FOT by its canonical DOS path and the host file
// of the font it put into the table.
struct LoadedResource {
    std::string fotPath;
    std::string fontHost;
};

std::vector<LoadedResource>& Loaded() {
    static std::vector<LoadedResource> loaded;
    return loaded;
}

bool IsBareName(const std::string& name) {
    return name.find_first_of(":\\/") == std::string::npos;
}

std::string WithBackslash(std::string dir) {
    if (!dir.empty() && dir.back() != '\\' && dir.back() != ':') dir += '\\';
    return dir;
}

std::string DosFolderOf(const std::string& dosPath) {
    size_t slash = dosPath.rfind('\\');
    return slash == std::string::npos ? std::string() : dosPath.substr(0, slash + 1);
}

std::string SystemDirectory() {
    char dir[256];
    UINT length = GetSystemDirectory(dir, sizeof dir);
    return length < sizeof dir ? std::string(dir, length) : std::string();
}

// The host path of an existing regular file; empty when there is none.
// canonical, when asked for, gets its full DOS path.
std::string ExistingFile(const std::string& dosPath, std::string* canonical = nullptr) {
    dos::Resolved file = dos::Resolve(dosPath, dos::Need::Existing);
    if (file.error != 0 || file.kind != dos::Kind::File) return std::string();
    if (canonical) *canonical = file.dos;
    return file.host;
}

// A font file may be replaced after its resource was made; the resource then
// stands for nothing, or another font would be drawn under its name.
bool HoldsRecordedFont(const std::string& fontHost, const FotContents& fot) {
    TrueTypeNames names;
    return !fontHost.empty() && ReadTrueTypeNames(fontHost, names) && names.fullName == fot.fullName;
}

// The resource's TrueType file, holding the font the resource records: a full
// path as it stands; a bare name in the system directory, then beside the
// .FOT, where a file of that name holding another font is passed over.
// Empty when there is none; otherwise fontDos is its full DOS path.
std::string FindFontFile(const FotContents& fot, const std::string& fotDosPath, std::string& fontDos) {
    std::vector<std::string> candidates = {fot.fontFile};
    if (IsBareName(fot.fontFile))
        candidates = {WithBackslash(SystemDirectory()) + fot.fontFile, DosFolderOf(fotDosPath) + fot.fontFile};
    for (const std::string& dosPath : candidates) {
        std::string host = ExistingFile(dosPath, &fontDos);
        if (HoldsRecordedFont(host, fot)) return host;
    }
    return std::string();
}

// The key a resource is known by: its canonical DOS path, which stays
// computable after its file is deleted; otherwise the name in upper case.
std::string ResourceKey(const std::string& path) {
    dos::Resolved where = dos::Resolve(path, dos::Need::Creatable);
    if (where.error == 0) return where.dos;
    return AsciiUpper(path);
}

std::vector<LoadedResource>::iterator FindLoaded(const std::string& key) {
    auto& loaded = Loaded();
    for (auto it = loaded.begin(); it != loaded.end(); ++it)
        if (it->fotPath == key) return it;
    return loaded.end();
}

bool CreateResource(UINT hidden, const std::string& resourceFile, const std::string& fontFile,
                    const std::string& currentPath) {
    if (resourceFile.empty() || fontFile.empty()) return false;
    std::string fontDos = IsBareName(fontFile) && !currentPath.empty()
                              ? WithBackslash(currentPath) + fontFile : fontFile;
    std::string fontHost = ExistingFile(fontDos);
    TrueTypeNames names;
    if (fontHost.empty() || !ReadTrueTypeNames(fontHost, names)) return false;
    // Like Windows, an existing file is never overwritten; callers delete first.
    dos::Resolved target = dos::Resolve(resourceFile, dos::Need::Creatable);
    if (target.error != 0 || target.kind != dos::Kind::Missing) return false;
    FotContents fot{hidden != 0, fontFile, currentPath, names.fullName, names.familyName};
    std::string bytes;
    return EncodeFot(fot, bytes) && WriteNewFile(target.host, bytes);
}

}  // namespace

int AddResourceFile(const std::string& dosPath) {
    dos::Resolved where = dos::Resolve(dosPath, dos::Need::Existing);
    if (where.error != 0 || where.kind != dos::Kind::File) return 0;
    if (FindLoaded(where.dos) != Loaded().end()) return 1;
    std::string bytes;
    FotContents fot;
    // Only a regular file of a resource's size is read: a FIFO or a device
    // named like a resource never stalls the start.
    if (ReadGuarded(where.host, kFotMaxBytes, bytes) != GuardedRead::Ok || DecodeFot(bytes, fot) != FotCheck::Ok)
        return 0;
    std::string fontDos;
    std::string fontHost = FindFontFile(fot, where.dos, fontDos);
    if (fontHost.empty() || !FontTable::Instance().AddFace(fontHost, fot.fullName, fot.familyName, fontDos))
        return 0;
    Loaded().push_back(LoadedResource{where.dos, fontHost});
    return 1;
}

void ResetFontResources() {
    Loaded().clear();
    FontTable::Instance().Reset();
}

}  // namespace platform::gdi

using namespace platform;
using namespace platform::gdi;

namespace {

std::string Text(LPCSTR text) { return text ? text : ""; }

}  // namespace

BOOL WINAPI CreateScalableFontResource(UINT hidden, LPCSTR resourceFile, LPCSTR fontFile,
                                       LPCSTR currentPath) {
    dos::CallView view;  // the font file, the resource's folder and TEMP in one look
    bool ok = !faults::TakeFontResourceFault() &&
              CreateResource(hidden, Text(resourceFile), Text(fontFile), Text(currentPath));
    trace::Record("CreateScalableFontResource", {static_cast<long>(hidden)},
                  Text(resourceFile) + "|" + Text(fontFile) + "|" + Text(currentPath), ok);
    return ok;
}

int WINAPI AddFontResource(LPCSTR resourceFile) {
    dos::CallView view;
    FontTable::Instance().StartIfNeeded();
    int added = faults::TakeFontResourceFault() || !resourceFile ? 0 : AddResourceFile(resourceFile);
    trace::Record("AddFontResource", {}, Text(resourceFile), added);
    return added;
}

BOOL WINAPI RemoveFontResource(LPCSTR resourceFile) {
    dos::CallView view;
    FontTable::Instance().StartIfNeeded();
    bool removed = false;
    if (!faults::TakeFontResourceFault() && resourceFile) {
        auto it = FindLoaded(ResourceKey(resourceFile));
        if (it != Loaded().end()) {
            FontTable::Instance().RemoveFace(it->fontHost);
            Loaded().erase(it);
            removed = true;
        }
    }
    trace::Record("RemoveFontResource", {}, Text(resourceFile), removed);
    return removed;
}
