#include "graphics/QevDC.h"

QevDC::~QevDC() {
    Release();
}

void QevDC::Release() {
    if (handle == 0) return;
    DeleteDC(handle);
    handle = 0;
}
