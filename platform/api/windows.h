// The Windows 3.1 services Glyvant calls, under their published names.
// This is the only platform header program code includes.
#ifndef GLYVANT_PLATFORM_WINDOWS_H
#define GLYVANT_PLATFORM_WINDOWS_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <type_traits>

// ---- Types: 16-bit words, pointer-wide message parameters -----------------
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint16_t UINT;
typedef int16_t BOOL;
typedef int32_t LONG;
typedef uint16_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;

typedef int16_t HFILE;

// ---- Handles: a type of its own for each kind --------------------------------
// A handle is its 16-bit number wrapped in a type of its kind, so that one kind
// passed for another does not compile. A handle compares with another of its
// kind and with 0 or NULL, and tests as a bool; a GDI object's handle converts
// to HGDIOBJ, and an HGDIOBJ back only by a cast. A number becomes a handle
// only by a cast, and HandleValue gives the number back.
struct HandleNullTag;
struct GdiObjectKind {};  // HGDIOBJ, and the base of every GDI object's kind

template <class Kind>
struct WinHandle;

// Whether Kind is a GDI object's kind and Object is HGDIOBJ.
template <class Kind, class Object>
constexpr bool IsGdiObject() {
    return std::is_base_of_v<GdiObjectKind, Kind> && !std::is_same_v<Kind, GdiObjectKind> &&
           std::is_same_v<Object, WinHandle<GdiObjectKind>>;
}

template <class Kind>
struct WinHandle {
    WORD value = 0;

    constexpr WinHandle() = default;
    // The literal 0 and NULL; no other number converts without a cast.
    constexpr WinHandle(const HandleNullTag*) {}
    template <class Number,
              std::enable_if_t<std::is_integral_v<Number> || std::is_enum_v<Number>, int> = 0>
    constexpr explicit WinHandle(Number number) : value(static_cast<WORD>(number)) {}

    // A GDI object's handle is an HGDIOBJ; an HGDIOBJ is one of them only by a cast.
    template <class Object, std::enable_if_t<IsGdiObject<Kind, Object>(), int> = 0>
    constexpr operator Object() const { return Object(value); }
    template <class Object, std::enable_if_t<IsGdiObject<Kind, Object>(), int> = 0>
    constexpr explicit WinHandle(Object object) : value(object.value) {}

    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(WinHandle a, WinHandle b) { return a.value == b.value; }
    friend constexpr bool operator!=(WinHandle a, WinHandle b) { return a.value != b.value; }
    friend constexpr bool operator<(WinHandle a, WinHandle b) { return a.value < b.value; }
};

// The kinds. Each GDI object's kind derives from GdiObjectKind.
struct HandleKind {};
struct WindowKind {};
struct DeviceContextKind {};
struct FontKind : GdiObjectKind {};
struct BrushKind : GdiObjectKind {};
struct PenKind : GdiObjectKind {};
struct BitmapKind : GdiObjectKind {};
struct IconKind {};
struct CursorKind {};
struct MenuKind {};
struct AcceleratorKind {};
struct GlobalKind {};
struct InstanceKind {};
struct HookKind {};
struct TaskKind {};

typedef WinHandle<HandleKind> HANDLE;
typedef WinHandle<WindowKind> HWND;
typedef WinHandle<DeviceContextKind> HDC;
typedef WinHandle<GdiObjectKind> HGDIOBJ;
typedef WinHandle<FontKind> HFONT;
typedef WinHandle<BrushKind> HBRUSH;
typedef WinHandle<PenKind> HPEN;
typedef WinHandle<BitmapKind> HBITMAP;
typedef WinHandle<IconKind> HICON;
typedef WinHandle<CursorKind> HCURSOR;
typedef WinHandle<MenuKind> HMENU;
typedef WinHandle<AcceleratorKind> HACCEL;
typedef WinHandle<GlobalKind> HGLOBAL;
typedef WinHandle<InstanceKind> HINSTANCE;
typedef WinHandle<HookKind> HHOOK;
typedef WinHandle<TaskKind> HTASK;

template <class Kind>
constexpr WORD HandleValue(WinHandle<Kind> handle) { return handle.value; }

// A handle prints as its number: in a log line, in a test's failure message.
template <class Kind, class Char, class Traits>
std::basic_ostream<Char, Traits>& operator<<(std::basic_ostream<Char, Traits>& out,
                                            WinHandle<Kind> handle) {
    return out << handle.value;
}

// Handles as keys of the standard library's hashed containers.
template <class Kind>
struct std::hash<WinHandle<Kind>> {
    size_t operator()(WinHandle<Kind> handle) const noexcept { return handle.value; }
};

#define WINAPI
#define CALLBACK
#define FAR
#define NEAR
#define _huge

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// ---- Geometry shared by USER and GDI (16-bit coordinates) --------------------
struct POINT {
    int16_t x, y;
};
struct SIZE {
    int16_t cx, cy;
};
struct RECT {
    int16_t left, top, right, bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

// ---- Task entry ------------------------------------------------------------
// The program defines WinMain; the platform's main sets up the task and calls it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

// The fixed instance handle of the running program; valid from the first
// static initializer on, before WinMain is called.
HINSTANCE WINAPI GetProgramInstance(void);

// ---- DOS files ---------------------------------------------------------------
#define HFILE_ERROR ((HFILE)-1)

#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040

HFILE WINAPI _lopen(LPCSTR path, int mode);
HFILE WINAPI _lcreat(LPCSTR path, int attribute);
UINT WINAPI _lread(HFILE file, void _huge* buffer, UINT count);
UINT WINAPI _lwrite(HFILE file, const void _huge* buffer, UINT count);
LONG WINAPI _llseek(HFILE file, LONG offset, int origin);
HFILE WINAPI _lclose(HFILE file);

#define SEM_FAILCRITICALERRORS 0x0001
#define SEM_NOGPFAULTERRORBOX 0x0002
#define SEM_NOOPENFILEERRORBOX 0x8000
UINT WINAPI SetErrorMode(UINT mode);

#define DRIVE_REMOVABLE 2
#define DRIVE_FIXED 3
#define DRIVE_REMOTE 4
// drive: 0 = A:. 0 for a drive that does not exist.
UINT WINAPI GetDriveType(int drive);

// ---- DOS calls ---------------------------------------------------------------
// The register record of a DOS call. The pointer registers are host pointers:
// dsdx is DS:DX, dssi is DS:SI, esdi is ES:DI. si and di are SI and DI as
// numbers, for the calls that take a value there (5Ch's length in SI:DI).
// carry is set on failure, with DOS's error in ax.
struct DOSREGS {
    WORD ax, bx, cx, dx;
    LPVOID dsdx;
    LPVOID dssi;
    BOOL carry;
    LPVOID esdi = nullptr;
    WORD si = 0, di = 0;
};
void WINAPI DOS3Call(DOSREGS* regs);

// DOS error codes returned in AX.
#define DOSERR_FILE_NOT_FOUND 0x02
#define DOSERR_PATH_NOT_FOUND 0x03
#define DOSERR_TOO_MANY_FILES 0x04
#define DOSERR_ACCESS_DENIED 0x05
#define DOSERR_INVALID_HANDLE 0x06
#define DOSERR_INVALID_FUNCTION 0x01
#define DOSERR_INVALID_DRIVE 0x0F
#define DOSERR_CURRENT_DIRECTORY 0x10
#define DOSERR_NOT_SAME_DEVICE 0x11
#define DOSERR_NOT_READY 0x15
#define DOSERR_WRITE_FAULT 0x1D
#define DOSERR_LOCK_VIOLATION 0x21

// ---- Global memory -----------------------------------------------------------
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_DDESHARE 0x2000

HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD size);
void FAR* WINAPI GlobalLock(HGLOBAL block);
BOOL WINAPI GlobalUnlock(HGLOBAL block);
HGLOBAL WINAPI GlobalFree(HGLOBAL block);
DWORD WINAPI GlobalSize(HGLOBAL block);

// ---- Places and environment --------------------------------------------------
UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size);
UINT WINAPI GetSystemDirectory(LPSTR buffer, UINT size);
int WINAPI GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);
// The DOS environment block: "NAME=value" strings, each NUL-terminated, ending
// with an empty string.
LPSTR WINAPI GetDOSEnvironment(void);

// ---- Profiles ----------------------------------------------------------------
UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText,
                            LPSTR buffer, int size);
BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue,
                                 LPCSTR file);
int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText,
                                   LPSTR buffer, int size, LPCSTR file);
BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value,
                                      LPCSTR file);

// ---- Drawing (GDI) and windows (USER) ---------------------------------------
#include "win_gdi.h"
#include "win_user.h"

#endif
