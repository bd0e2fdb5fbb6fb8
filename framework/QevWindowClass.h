// A window class registered by the library, whose window procedure is
// QEVFRAMEPROC: under a given name, or under a name made from its
// attributes. The inherited handle points at the registered name while a
// class is registered through this object, and is 0 otherwise.
#ifndef GLYVANT_FRAMEWORK_QEV_WINDOW_CLASS_H
#define GLYVANT_FRAMEWORK_QEV_WINDOW_CLASS_H

#include <windows.h>

#include "framework/QevHandle.h"

class QevWindowClass : public QevHandle<LPCSTR> {
public:
    enum { NameSize = 32 };  // 31 characters and the NUL

    char name[NameSize] = {};
    UINT classStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    HCURSOR cursor = 0;
    HBRUSH brush{COLOR_WINDOW + 1};  // a system colour's brush
    HICON icon = 0;

    // The defaults above, with the standard application icon and the arrow
    // cursor; registers nothing.
    QevWindowClass();
    QevWindowClass(const QevWindowClass&) = delete;
    QevWindowClass& operator=(const QevWindowClass&) = delete;
    // Unregister when a class is registered through this object.
    ~QevWindowClass() override;

    // Registers a class with these attributes under name, or with a null name
    // under "QEV:" and the four attributes in hexadecimal. 1 when the class
    // is held; 0, registering nothing, when the name does not fit.
    BOOL Register(UINT style, HCURSOR cursor, HBRUSH brush, HICON icon, LPCSTR name);
    // Takes the record's class name and registers the record unless the
    // program already has a class of that name, which is then shared. 1 when
    // the class is held; 0, registering nothing, for a missing or empty name
    // or one longer than 31 characters.
    BOOL RegisterInfo(const WNDCLASS& record);
    // Gives the class back to the system; nothing when none is held.
    void Unregister();
    // The registered name; 0 when nothing is registered.
    LPCSTR GetName() const { return handle; }
};

#endif
