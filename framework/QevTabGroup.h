// The keyboard wrappers (QevTabSubclass) of one window's controls: the group
// makes them, owns them and destroys them with itself, the last added first.
#ifndef GLYVANT_FRAMEWORK_QEV_TAB_GROUP_H
#define GLYVANT_FRAMEWORK_QEV_TAB_GROUP_H

#include <windows.h>

#include "framework/QevPtrList.h"

class QevTabGroup : public virtual QevObject {
public:
    QevPtrList list;  // the wrappers this group made and owns

    // Empty.
    QevTabGroup() = default;
    QevTabGroup(const QevTabGroup&) = delete;
    QevTabGroup& operator=(const QevTabGroup&) = delete;
    // DestroyAll, then the list goes.
    ~QevTabGroup() override;

    // Wraps the control in a new QevTabSubclass attached at GWL_WNDPROC and
    // keeps it. A wrapper that cannot be made, attached or kept leaves the
    // control as it was.
    void Add(HWND control);
    // Deletes every wrapper, the last added first.
    void DestroyAll();
};

#endif
