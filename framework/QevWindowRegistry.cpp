#include "framework/QevWindowRegistry.h"

QevWindowRegistry::~QevWindowRegistry() = default;

BOOL QevWindowRegistry::Insert(HWND window, QevWindow* object) {
    return map.Insert(window, object);
}

void QevWindowRegistry::Remove(HWND window) {
    map.Remove(window);
}

QevWindow* QevWindowRegistry::Adopt(HWND window) {
    if (!pending || !map.Insert(window, pending)) return nullptr;
    return pending;
}
