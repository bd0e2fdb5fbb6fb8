#include "support/QevProfile.h"

#include <cstdio>

#include "support/PathSplit.h"

namespace {

// Splits a module path into drive, directory and base name; the extension
// is dropped.
struct ModuleParts {
    char drive[PathDriveMax + 1];
    char directory[PathDirectoryMax + 1];
    char name[PathNameMax + 1];
    explicit ModuleParts(LPCSTR modulePath) {
        SplitPath(modulePath, drive, directory, name, nullptr);
    }
};

}  // namespace

QevProfile::QevProfile() {
    modulePath = new char[PathSize]();
    helpPath = new char[PathSize]();
    iniPath = new char[PathSize]();
}

QevProfile::~QevProfile() {
    delete[] iniPath;
    delete[] helpPath;
    delete[] modulePath;
}

LPCSTR QevProfile::ModulePath() {
    GetModuleFileName(GetProgramInstance(), modulePath, PathSize);
    return modulePath;
}

LPSTR QevProfile::MakeIniPath(LPSTR destination, LPCSTR module, bool keepDirectory) {
    ModuleParts parts(module);
    MergePath(destination, keepDirectory ? parts.drive : nullptr,
              keepDirectory ? parts.directory : nullptr, parts.name, ".INI");
    return destination;
}

LPSTR QevProfile::MakeHelpPath(LPSTR destination, LPCSTR module) {
    ModuleParts parts(module);
    MergePath(destination, parts.drive, parts.directory, parts.name, ".HLP");
    return destination;
}

LPCSTR QevProfile::IniPath(bool keepDirectory) {
    return MakeIniPath(iniPath, ModulePath(), keepDirectory);
}

LPCSTR QevProfile::HelpPath() { return MakeHelpPath(helpPath, ModulePath()); }

UINT QevProfile::ReadInt(LPCSTR section, LPCSTR key, int defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, IniPath(false));
}

int QevProfile::ReadString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                           int size) {
    return GetPrivateProfileString(section, key, defaultText, buffer, size, IniPath(false));
}

bool QevProfile::WriteString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileString(section, key, value, IniPath(false)) != FALSE;
}

bool QevProfile::WriteInt(LPCSTR section, LPCSTR key, int16_t value) {
    // The library's formatter has no signed conversion.
    char text[12];
    std::snprintf(text, sizeof text, "%d", int(value));
    return WriteString(section, key, text);
}

QevProfile& Profile() {
    // Built on first use, so that other objects of static lifetime may use it
    // while they are built; destroyed at exit after every object built later.
    static QevProfile profile;
    return profile;
}

namespace {
// Builds the profile object during start-up, before the entry runs.
QevProfile& startupProfile = Profile();
}  // namespace
