#include "framework/QevStatic.h"

QevStatic::QevStatic() {
    className = "STATIC";
    style = DefaultStyle;
}

QevStatic::~QevStatic() = default;
