#include "framework/QevFrameWindowClass.h"

QevFrameWindowClass::QevFrameWindowClass() {
    HICON frameIcon = LoadIcon(GetProgramInstance(), "FRAMEICON");
    if (frameIcon != 0) icon = frameIcon;
    Register(classStyle, cursor, brush, icon, "QevFrameClass");
}

QevFrameWindowClass::~QevFrameWindowClass() = default;
