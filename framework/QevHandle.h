// Base of every object that owns one system handle: a window, a registered
// class name, a device context, a font. The handle is 0 while none is held;
// each derived class releases its own resource in its own destructor.
#ifndef GLYVANT_FRAMEWORK_QEV_HANDLE_H
#define GLYVANT_FRAMEWORK_QEV_HANDLE_H

#include "support/QevObject.h"

template <typename T>
class QevHandle : public virtual QevObject {
public:
    T handle{};

    QevHandle() = default;
    // Releases nothing.
    ~QevHandle() override = default;
};

#endif
