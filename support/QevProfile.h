// The program's companion files, named after its executable: typed access to
// the private INI file (base name + ".INI", kept in the Windows directory)
// and the help file's path (beside the executable, ".HLP").
#ifndef GLYVANT_SUPPORT_QEV_PROFILE_H
#define GLYVANT_SUPPORT_QEV_PROFILE_H

#include <windows.h>

#include "support/QevObject.h"

class QevProfile : public virtual QevObject {
public:
    // Buffers for the three paths, each 256 bytes.
    enum : UINT { PathSize = 256 };

    QevProfile();
    QevProfile(const QevProfile&) = delete;
    QevProfile& operator=(const QevProfile&) = delete;
    // Frees the three path buffers.
    ~QevProfile() override;

    // The executable's path, asked afresh of the system on every call.
    LPCSTR ModulePath();
    // The executable's base name + ".INI"; with keepDirectory its drive and
    // directory in front.
    LPCSTR IniPath(bool keepDirectory);
    // The executable's drive, directory and base name + ".HLP".
    LPCSTR HelpPath();

    UINT ReadInt(LPCSTR section, LPCSTR key, int defaultValue);
    int ReadString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int size);
    bool WriteString(LPCSTR section, LPCSTR key, LPCSTR value);
    // Writes the value as signed decimal text.
    bool WriteInt(LPCSTR section, LPCSTR key, int16_t value);

    // The derivations behind IniPath and HelpPath, for a given module path.
    // destination holds PathSize bytes.
    static LPSTR MakeIniPath(LPSTR destination, LPCSTR modulePath, bool keepDirectory);
    static LPSTR MakeHelpPath(LPSTR destination, LPCSTR modulePath);

private:
    char* modulePath;
    char* iniPath;
    char* helpPath;
};

// The one profile object of the program, built during start-up before the
// entry runs and destroyed at exit.
QevProfile& Profile();

#endif
