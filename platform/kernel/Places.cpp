#include "Places.h"

#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace platform::kernel {
namespace {

const char kWindowsDirectory[] = "C:\\WINDOWS";
const char kSystemDirectory[] = "C:\\WINDOWS\\SYSTEM";
const char kDefaultTemp[] = "C:\\TEMP";
constexpr HINSTANCE kProgramInstance{0x1000};

std::unique_ptr<std::string>& EnvironmentBlock() {
    static auto* block = new std::unique_ptr<std::string>();
    return *block;
}

// "NAME=value\0 ... \0": TEMP from GLYVANT_TEMP (empty: none), else C:\TEMP.
std::string BuildEnvironment() {
    const char* temp = std::getenv("GLYVANT_TEMP");
    std::string block;
    if (!temp) temp = kDefaultTemp;
    if (*temp) block += std::string("TEMP=") + temp + '\0';
    block += '\0';
    return block;
}

// Windows' rule for directory queries: the text and its length when it fits,
// else the size needed (NUL included) and the buffer untouched.
UINT CopyDirectory(const char* text, LPSTR buffer, UINT size) {
    UINT length = static_cast<UINT>(std::strlen(text));
    if (!buffer || size <= length) return length + 1;
    std::memcpy(buffer, text, length + 1);
    return length;
}

bool ExecutableDosPath(std::string& dos) {
    char host[4096];
    ssize_t length = readlink("/proc/self/exe", host, sizeof(host) - 1);
    if (length <= 0) return false;
    host[length] = '\0';
    return HostToDosPath(host, dos, true);
}

}  // namespace

void ResetEnvironment() { EnvironmentBlock().reset(); }

}  // namespace platform::kernel

using namespace platform;
using namespace platform::kernel;

HINSTANCE WINAPI GetProgramInstance(void) { return kProgramInstance; }

UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size) {
    return CopyDirectory(kWindowsDirectory, buffer, size);
}

UINT WINAPI GetSystemDirectory(LPSTR buffer, UINT size) {
    return CopyDirectory(kSystemDirectory, buffer, size);
}

// The characters copied (cut to size - 1, NUL-terminated); 0 for another
// instance or a path DOS cannot name.
int WINAPI GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size) {
    std::string dos;
    if (instance != kProgramInstance || !buffer || size <= 0 || !ExecutableDosPath(dos)) return 0;
    size_t length = std::min(dos.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, dos.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

LPSTR WINAPI GetDOSEnvironment(void) {
    auto& block = EnvironmentBlock();
    if (!block) block = std::make_unique<std::string>(BuildEnvironment());
    return block->data();
}

// Mapped drives are fixed disks; one whose folder is missing reports as a
// removable drive, the kind whose medium can be absent.
UINT WINAPI GetDriveType(int drive) {
    if (drive < 0 || drive > 25) return 0;
    char letter = static_cast<char>('A' + drive);
    if (!dos::DriveMapped(letter)) return 0;
    return dos::DriveReady(letter) ? DRIVE_FIXED : DRIVE_REMOVABLE;
}
