// Program entry. Until the main window exists, Glyvant reports the machine it
// found: its drives, the current directory and the Windows directory.
#include <windows.h>

#include <cstdio>

namespace {

const char* DriveKind(UINT type) {
    switch (type) {
    case DRIVE_REMOVABLE: return "removable";
    case DRIVE_FIXED: return "fixed";
    case DRIVE_REMOTE: return "remote";
    default: return nullptr;
    }
}

void ReportDrives() {
    std::printf("Drives:");
    for (int drive = 0; drive < 26; ++drive) {
        if (DriveKind(GetDriveType(drive))) std::printf(" %c:", 'A' + drive);
    }
    std::printf("\n");
}

void ReportCurrentDirectory() {
    DOSREGS regs{};
    regs.ax = 0x1900;
    DOS3Call(&regs);
    char drive = static_cast<char>('A' + (regs.ax & 0xFF));
    char dir[65] = "";
    regs = DOSREGS{};
    regs.ax = 0x4700;
    regs.dx = 0;
    regs.dssi = dir;
    DOS3Call(&regs);
    std::printf("Current directory: %c:\\%s\n", drive, regs.carry ? "?" : dir);
}

void ReportPlaces() {
    char dir[256];
    GetWindowsDirectory(dir, sizeof dir);
    std::printf("Windows directory: %s\n", dir);
    GetSystemDirectory(dir, sizeof dir);
    std::printf("System directory: %s\n", dir);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SetErrorMode(SEM_FAILCRITICALERRORS);
    ReportDrives();
    ReportCurrentDirectory();
    ReportPlaces();
    return 0;
}
