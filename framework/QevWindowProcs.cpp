#include "framework/QevWindowProcs.h"

#include "framework/QevWindow.h"
#include "framework/QevWindowRegistry.h"

namespace {

// The steps both procedures run, each on its own registry.
LRESULT DeliverMessage(QevWindowRegistry& registry, HWND window, UINT message, WPARAM wParam,
                       LPARAM lParam) {
    QevWindow* object = registry.map.Find(window);
    if (!object) {
        // A new window: it belongs to the object whose creation began last.
        object = registry.Adopt(window);
        if (!object) {
            // An object waits but the registry is full: the window could never
            // reach it, so its creation fails (CreateWindowEx returns 0).
            if (message == WM_NCCREATE && registry.pending) return FALSE;
            // Nothing pending: a window of the class that no object made.
            return DefWindowProc(window, message, wParam, lParam);
        }
        object->handle = window;
    }
    const UINT savedMessage = object->message;
    const WPARAM savedWParam = object->wParam;
    const LPARAM savedLParam = object->lParam;
    object->message = message;
    object->wParam = wParam;
    object->lParam = lParam;
    LRESULT result = object->HandleMessage();
    object->message = savedMessage;
    object->wParam = savedWParam;
    object->lParam = savedLParam;
    if (message == WM_NCDESTROY) {
        registry.Remove(window);
        object->handle = 0;
    }
    return result;
}

}  // namespace

LRESULT CALLBACK QEVFRAMEPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DeliverMessage(frameRegistry, window, message, wParam, lParam);
}

LRESULT CALLBACK QEVSUBCLASSPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DeliverMessage(subclassRegistry, window, message, wParam, lParam);
}
