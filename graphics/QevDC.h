// Owner of one device-context handle, given back with DeleteDC. The derived
// wrappers take their DCs from windows and give them back their own way.
#ifndef GLYVANT_GRAPHICS_QEV_DC_H
#define GLYVANT_GRAPHICS_QEV_DC_H

#include <windows.h>

#include "framework/QevHandle.h"

class QevDC : public QevHandle<HDC> {
public:
    QevDC() = default;
    QevDC(const QevDC&) = delete;
    QevDC& operator=(const QevDC&) = delete;
    // Release. A derived class has given its own DC back before this runs.
    ~QevDC() override;

    HDC GetHandle() const { return handle; }
    // DeleteDC when a DC is held; handle becomes 0.
    void Release();
};

#endif
