#include "framework/QevTabGroup.h"

#include <new>

#include "framework/QevTabSubclass.h"

QevTabGroup::~QevTabGroup() {
    DestroyAll();
}

void QevTabGroup::Add(HWND control) {
    QevTabSubclass* wrapper = new (std::nothrow) QevTabSubclass;
    if (!wrapper) return;
    const UINT before = list.count;
    if (wrapper->Attach(control, GWL_WNDPROC)) list.Add(wrapper);
    if (list.count != before) return;
    // Not kept: give the control back before the wrapper goes, or deleting
    // it would destroy the control.
    wrapper->Detach();
    delete wrapper;
}

void QevTabGroup::DestroyAll() {
    list.Last();
    while (list.count != 0) {
        QevObject* wrapper = nullptr;
        list.Take(wrapper);
        delete wrapper;
    }
}
