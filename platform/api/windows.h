// The Windows 3.1 services Glyvant calls, under their published names.
// This is the only platform header program code includes.
#ifndef GLYVANT_PLATFORM_WINDOWS_H
#define GLYVANT_PLATFORM_WINDOWS_H

#include <cstdint>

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

typedef uint16_t HANDLE;
typedef uint16_t HWND;
typedef uint16_t HDC;
typedef uint16_t HFONT;
typedef uint16_t HBRUSH;
typedef uint16_t HICON;
typedef uint16_t HCURSOR;
typedef uint16_t HACCEL;
typedef uint16_t HGLOBAL;
typedef uint16_t HINSTANCE;
typedef int16_t HFILE;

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
