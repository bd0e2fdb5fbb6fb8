// The profile functions of KERNEL: WIN.INI and private INI files. Other
// processes share the files: every call checks the file, and parses it again
// only when it has changed (ProfileCache.h).
#include "kernel/IniDocument.h"
#include "kernel/ProfileCache.h"
#include "kernel/ProfileFile.h"
#include "trace/TraceLog.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::kernel::IniDocument;

namespace {

constexpr char kWinIni[] = "WIN.INI";

std::string Shown(LPCSTR text) { return text ? text : "(null)"; }

void Record(const char* call, std::initializer_list<platform::trace::TraceNumber> args,
            LPCSTR section, LPCSTR key, LPCSTR file, long result) {
    if (platform::trace::Enabled())
        platform::trace::Record(call, args, Shown(section) + "|" + Shown(key) + "|" + Shown(file), result);
}

// The file's text; a file that is missing, unreadable or too large reads as
// an empty one, so that every lookup gives its default.
std::shared_ptr<const IniDocument> Load(LPCSTR file) {
    static const auto empty = std::make_shared<const IniDocument>();
    if (!file || !*file) return empty;
    platform::kernel::ProfileLocation where = platform::kernel::LocateProfile(file);
    if (where.error != 0) return empty;
    platform::kernel::ProfileRead read;
    std::shared_ptr<const IniDocument> doc = platform::kernel::ProfileDocument(where.host, read);
    return doc ? doc : empty;
}

// Read, edit and replace the file under the folder's lock. An edit that
// changes nothing leaves the file alone (and does not create it); where the
// kept text is confirmed by one stat, finding that out takes no lock either:
// the file held those bytes at that look, all a write under the lock could
// promise too. Saving settings that did not change then costs a stat a key.
BOOL Edit(LPCSTR file, const std::function<bool(IniDocument&)>& edit) {
    using namespace platform::kernel;
    if (!file || !*file) return FALSE;
    ProfileLocation where = LocateProfile(file);
    if (where.error != 0) return FALSE;
    std::shared_ptr<const IniDocument> seen = ConfirmedProfileDocument(where.host);
    std::optional<IniDocument> doc;
    if (seen) {
        doc = *seen;
        if (!edit(*doc)) return TRUE;
    }
    ProfileLock lock(where.hostDir);
    ProfileRead read;
    std::shared_ptr<const IniDocument> current = ProfileDocument(where.host, read);
    // A file we cannot read in full is never overwritten with a part of it.
    if (!current) return FALSE;
    // Unless the text under the lock is the one edited above, the edit is
    // made on it (another writer may have come in between).
    if (current != seen) {
        doc = *current;
        if (!edit(*doc)) return TRUE;
    }
    std::string bytes = doc->Serialise();
    if (!ReplaceProfile(where, bytes)) return FALSE;
    KeepWrittenProfile(where.host, bytes, std::move(*doc));
    return TRUE;
}

BOOL Write(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    // All three null asks Windows to flush its cache; there is none here.
    if (!section) return (!key && !value) ? TRUE : FALSE;
    if (!IniDocument::ValidSection(section)) return FALSE;
    if (!key) return Edit(file, [&](IniDocument& doc) { return doc.DeleteSection(section); });
    if (!IniDocument::ValidKey(key)) return FALSE;
    if (!value) return Edit(file, [&](IniDocument& doc) { return doc.DeleteKey(section, key); });
    if (!IniDocument::ValidValue(value)) return FALSE;
    return Edit(file, [&](IniDocument& doc) { return doc.Set(section, key, value); });
}

// One string, cut to size - 1 characters and a NUL; the count excludes it.
int CopyText(const std::string& text, LPSTR buffer, int size) {
    size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

// Names, each with its NUL, then one more NUL. When they do not fit, the
// list is cut to size - 2 characters followed by two NULs and the count is
// size - 2, as Windows documents it.
int CopyList(const std::vector<std::string>& names, LPSTR buffer, int size) {
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    size_t room = static_cast<size_t>(size) - 2;
    size_t count = std::min(list.size(), room);
    std::memcpy(buffer, list.data(), count);
    buffer[count] = '\0';
    buffer[count + 1] = '\0';
    return static_cast<int>(count);
}

int ReadString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int size, LPCSTR file) {
    if (!buffer || size <= 0) return 0;
    std::shared_ptr<const IniDocument> doc = Load(file);
    if (!section) return CopyList(doc->Sections(), buffer, size);
    if (!key) return CopyList(doc->Keys(section), buffer, size);
    std::optional<std::string> value = doc->Get(section, key);
    return CopyText(value ? *value : std::string(defaultText ? defaultText : ""), buffer, size);
}

// The leading decimal digits, wrapping like the 16-bit result; none gives 0.
UINT ReadInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file) {
    if (!section || !key) return static_cast<UINT>(defaultValue);
    std::optional<std::string> value = Load(file)->Get(section, key);
    if (!value) return static_cast<UINT>(defaultValue);
    UINT number = 0;
    for (char c : *value) {
        if (c < '0' || c > '9') break;
        number = static_cast<UINT>(number * 10 + (c - '0'));
    }
    return number;
}

}  // namespace

UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file) {
    UINT result = ReadInt(section, key, defaultValue, file);
    Record("GetPrivateProfileInt", {defaultValue}, section, key, file, result);
    return result;
}

int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                                   int size, LPCSTR file) {
    int result = ReadString(section, key, defaultText, buffer, size, file);
    Record("GetPrivateProfileString", {size}, section, key, file, result);
    return result;
}

BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    BOOL result = Write(section, key, value, file);
    Record("WritePrivateProfileString", {}, section, key, file, result);
    return result;
}

UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
    UINT result = ReadInt(section, key, defaultValue, kWinIni);
    Record("GetProfileInt", {defaultValue}, section, key, kWinIni, result);
    return result;
}

int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int size) {
    int result = ReadString(section, key, defaultText, buffer, size, kWinIni);
    Record("GetProfileString", {size}, section, key, kWinIni, result);
    return result;
}

BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    BOOL result = Write(section, key, value, kWinIni);
    Record("WriteProfileString", {}, section, key, kWinIni, result);
    return result;
}
