#include "WindowClasses.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/AsciiCase.h"
#include "UserState.h"

namespace platform::user {
namespace {

constexpr ATOM kFirstAtom = 0xC000;

ATOM AtomOf(const std::shared_ptr<ClassRecord>& record) {
    auto& classes = State().classes;
    auto it = std::find(classes.begin(), classes.end(), record);
    return static_cast<ATOM>(kFirstAtom + (it - classes.begin()));
}

std::shared_ptr<ClassRecord> FindByAtom(LPCSTR name) {
    auto atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
    size_t index = static_cast<size_t>(atom - kFirstAtom);
    auto& classes = State().classes;
    return (atom >= kFirstAtom && index < classes.size()) ? classes[index] : nullptr;
}

std::shared_ptr<ClassRecord> FindOne(LPCSTR name, bool system) {
    for (auto& record : State().classes)
        if (record && record->system == system && EqualsIgnoringCase(record->name, name)) return record;
    return nullptr;
}

}  // namespace

bool IsAtomName(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

std::shared_ptr<ClassRecord> FindClass(LPCSTR name) {
    RegisterBuiltinClasses();
    if (!name) return nullptr;
    if (IsAtomName(name)) return FindByAtom(name);
    if (auto own = FindOne(name, false)) return own;
    return FindOne(name, true);
}

void RegisterControlClass(const ControlClass& c) {
    if (!c.name || IsAtomName(c.name) || FindOne(c.name, true)) return;
    auto record = std::make_shared<ClassRecord>();
    record->wc.style = c.style;
    record->wc.lpfnWndProc = c.proc;
    record->wc.cbWndExtra = c.windowExtra;
    record->wc.hCursor = c.cursor ? LoadCursor(0, c.cursor) : 0;
    record->wc.hbrBackground = c.background >= 0 ? static_cast<HBRUSH>(c.background + 1) : 0;
    record->name = c.name;  // the record's own copy; wc.lpszClassName stays null
    record->system = true;
    record->otherTask = c.otherTask;
    State().classes.push_back(record);
}

}  // namespace platform::user

using namespace platform::user;

ATOM WINAPI RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IsAtomName(wc->lpszClassName) ||
        !*wc->lpszClassName || wc->cbClsExtra < 0 || wc->cbWndExtra < 0 ||
        wc->cbWndExtra > 0x7FFF)
        return 0;
    auto existing = FindClass(wc->lpszClassName);
    if (existing && !existing->system) return 0;
    auto record = std::make_shared<ClassRecord>();
    record->wc = *wc;
    record->name = wc->lpszClassName;
    record->wc.lpszClassName = nullptr;
    auto& classes = State().classes;
    auto hole = std::find(classes.begin(), classes.end(), nullptr);
    if (hole != classes.end())
        *hole = record;
    else
        classes.push_back(record);
    return AtomOf(record);
}

BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE) {
    auto record = FindClass(className);
    if (!record || record->system) return FALSE;
    for (auto& entry : State().windows)
        if (entry.second->cls == record) return FALSE;  // windows of the class still exist
    auto& classes = State().classes;
    std::replace(classes.begin(), classes.end(), record, std::shared_ptr<ClassRecord>());
    return TRUE;
}

BOOL WINAPI GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wc) {
    auto record = FindClass(className);
    if (!record || !wc) return FALSE;
    *wc = record->wc;
    wc->lpszClassName = IsAtomName(className) ? className : record->name.c_str();
    return TRUE;
}

int WINAPI GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = Find(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    size_t n = std::min(w->cls->name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, w->cls->name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
