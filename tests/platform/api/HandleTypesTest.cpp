// Handles are types of their own: the compiler refuses one kind for another,
// a number for a handle and a handle for a number; only a GDI object's handle
// passes as an HGDIOBJ. Everything here is checked when the file compiles.
#include <windows.h>

#include <type_traits>
#include <utility>

namespace {

template <class A, class B, class = void>
struct Comparable : std::false_type {};
template <class A, class B>
struct Comparable<A, B, std::void_t<decltype(std::declval<A>() == std::declval<B>())>>
    : std::true_type {};

// Arguments in the wrong order, or of the wrong kind, do not compile.
static_assert(std::is_invocable_v<decltype(&ReleaseDC), HWND, HDC>);
static_assert(!std::is_invocable_v<decltype(&ReleaseDC), HDC, HWND>);
static_assert(!std::is_invocable_v<decltype(&SelectObject), HWND, HGDIOBJ>);
static_assert(!std::is_invocable_v<decltype(&SendMessage), HDC, UINT, WPARAM, LPARAM>);
static_assert(!std::is_invocable_v<decltype(&DrawIcon), HDC, int, int, HCURSOR>);
static_assert(!std::is_invocable_v<decltype(&GlobalLock), HINSTANCE>);

// Every GDI object's handle is an HGDIOBJ; back only by a cast, and never
// into another kind. A device context is not a GDI object.
static_assert(std::is_convertible_v<HBRUSH, HGDIOBJ>);
static_assert(std::is_convertible_v<HPEN, HGDIOBJ>);
static_assert(std::is_convertible_v<HFONT, HGDIOBJ>);
static_assert(std::is_convertible_v<HBITMAP, HGDIOBJ>);
static_assert(!std::is_convertible_v<HGDIOBJ, HBRUSH>);
static_assert(std::is_constructible_v<HBRUSH, HGDIOBJ>);
static_assert(!std::is_constructible_v<HBRUSH, HPEN>);
static_assert(!std::is_constructible_v<HFONT, HBRUSH>);
static_assert(!std::is_convertible_v<HDC, HGDIOBJ>);
static_assert(!std::is_constructible_v<HDC, HGDIOBJ>);

// No other kinds meet.
static_assert(!std::is_convertible_v<HWND, HDC>);
static_assert(!std::is_constructible_v<HWND, HDC>);
static_assert(!std::is_convertible_v<HICON, HCURSOR>);
static_assert(!std::is_convertible_v<HINSTANCE, HGLOBAL>);
static_assert(!std::is_convertible_v<HWND, HANDLE>);
static_assert(!std::is_convertible_v<HMENU, HWND>);

// Numbers: a handle is made from one only by a cast and gives its own only
// through HandleValue or a message helper.
static_assert(!std::is_convertible_v<int, HWND>);
static_assert(!std::is_convertible_v<WPARAM, HFONT>);
static_assert(std::is_constructible_v<HWND, WORD>);
static_assert(!std::is_convertible_v<HWND, WORD>);
static_assert(!std::is_constructible_v<WPARAM, HWND>);
static_assert(!std::is_constructible_v<LRESULT, HBRUSH>);
static_assert(!std::is_constructible_v<HWND, const char*>);

// Comparisons: with the same kind, with HGDIOBJ for a GDI object, with 0.
static_assert(Comparable<HWND, HWND>::value);
static_assert(Comparable<HGDIOBJ, HBRUSH>::value && Comparable<HFONT, HGDIOBJ>::value);
static_assert(!Comparable<HWND, HDC>::value);
static_assert(!Comparable<HBRUSH, HPEN>::value);
static_assert(!Comparable<HWND, int>::value, "only the literal 0 compares");
static_assert(HWND() == 0 && HWND() == NULL && !HWND() && HWND(0x0100) != 0);

// Still 16 bits, and a plain value.
static_assert(sizeof(HWND) == 2 && sizeof(HGDIOBJ) == 2);
static_assert(std::is_trivially_copyable_v<HDC>);

// A handle through a message's parameters and back.
constexpr HWND kControl(0x1234);
static_assert(WindowAndWordParam(kControl, 0xBEEF) == MAKELPARAM(0x1234, 0xBEEF));
static_assert(LowWordWindow(WindowAndWordParam(kControl, 0xBEEF)) == kControl);
static_assert(HandleParam(HFONT(0x0102)) == 0x0102);
static_assert(ParamHandle<HFONT>(0x0102) == HFONT(0x0102));
static_assert(ResultHandle<HBRUSH>(HandleResult(HBRUSH(COLOR_WINDOW + 1))) ==
              HBRUSH(COLOR_WINDOW + 1));

}  // namespace
