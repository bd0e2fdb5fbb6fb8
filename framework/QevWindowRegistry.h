// A registry behind one of the exported window procedures: window handle ->
// window object, and the pending object, whose window is being created and
// does not know its handle yet.
#ifndef GLYVANT_FRAMEWORK_QEV_WINDOW_REGISTRY_H
#define GLYVANT_FRAMEWORK_QEV_WINDOW_REGISTRY_H

#include <windows.h>

#include "framework/QevHandleMap.h"

class QevWindow;

class QevWindowRegistry : public virtual QevObject {
public:
    enum { Capacity = 64 };

    // Set by the creating code and kept after the creation; only the death of
    // the object itself clears it.
    QevWindow* pending = nullptr;
    QevHandleMap map{Capacity};

    QevWindowRegistry() = default;
    // Destroys the map.
    ~QevWindowRegistry() override;

    // 1 when stored; 0 when all slots are in use.
    BOOL Insert(HWND window, QevWindow* object);
    void Remove(HWND window);
    // Binds the handle to the pending object and returns that object; null
    // (and nothing is bound) when there is no pending object or no free slot.
    QevWindow* Adopt(HWND window);
};

// The two static registries, built after the frame window class and destroyed
// before it (QevStaticObjects.cpp): the frame registry serves frames and
// dialogs, the subclass registry serves subclassed controls.
extern QevWindowRegistry frameRegistry;
extern QevWindowRegistry subclassRegistry;

#endif
