// The frame window class "QevFrameClass" with the program's icon "FRAMEICON".
// Its one instance is a static object that registers the class before the
// program's main function runs and unregisters it after main has returned.
#ifndef GLYVANT_FRAMEWORK_QEV_FRAME_WINDOW_CLASS_H
#define GLYVANT_FRAMEWORK_QEV_FRAME_WINDOW_CLASS_H

#include "framework/QevWindowClass.h"

class QevFrameWindowClass : public QevWindowClass {
public:
    // Registers "QevFrameClass"; the standard application icon stays when the
    // program has no "FRAMEICON".
    QevFrameWindowClass();
    // Unregisters "QevFrameClass" (through QevWindowClass).
    ~QevFrameWindowClass() override;
};

// Built before the two registries and destroyed after them
// (QevStaticObjects.cpp).
extern QevFrameWindowClass frameWindowClass;

#endif
