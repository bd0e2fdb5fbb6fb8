// The frame of a control procedure that works on its window's data: the data
// is made at WM_NCCREATE, and every later message is handled with it. A
// window whose WM_NCCREATE never came this way has no data and gets
// DefWindowProc.
#ifndef GLYVANT_PLATFORM_CONTROLS_CONTROL_PROC_H
#define GLYVANT_PLATFORM_CONTROLS_CONTROL_PROC_H

#include <windows.h>

#include "user/WindowData.h"

namespace platform::controls {

template <typename T>
struct ControlProc {
    const user::WindowData<T>& data;
    // Fills in fresh data from the creation arguments (cs may be null).
    void (*created)(HWND hwnd, T& data, const CREATESTRUCT* cs);
    LRESULT (*handle)(HWND hwnd, T& data, UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT operator()(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const {
        if (message == WM_NCCREATE) {
            if (T* fresh = data.Create(hwnd))
                created(hwnd, *fresh, reinterpret_cast<const CREATESTRUCT*>(lParam));
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
        T* d = data.Get(hwnd);
        return d ? handle(hwnd, *d, message, wParam, lParam)
                 : DefWindowProc(hwnd, message, wParam, lParam);
    }
};

}  // namespace platform::controls

#endif
