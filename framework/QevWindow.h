// Base of every window object: owns at most one window handle and keeps the
// message being handled in its own fields, so that the handler and the
// default processing take no arguments.
#ifndef GLYVANT_FRAMEWORK_QEV_WINDOW_H
#define GLYVANT_FRAMEWORK_QEV_WINDOW_H

#include <windows.h>

#include "framework/QevHandle.h"

class QevWindow : public QevHandle<HWND> {
public:
    // Show flags: two groups; in each only the first set flag has an effect.
    enum ShowFlags : UINT {
        ShowMinNoActive = 1,  // group 1
        ShowNormal = 2,       // group 1
        ShowMaximized = 4,    // group 1
        ShowNoActivate = 8,   // group 2
        ShowHide = 16,        // group 2
        ShowFocus = 32,       // after both groups: SetFocus
    };

    // The message being handled; meaningful only during a handler call.
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // Set by owners between construction and Create.
    DWORD style = WS_OVERLAPPEDWINDOW;
    DWORD exStyle = 0;
    LPCSTR text = nullptr;  // null means empty
    UINT id = 0;            // child identifier, passed as the menu argument
    int16_t x;
    int16_t y;
    int16_t height;
    int16_t width;
    HWND parent = 0;  // 0 for a top-level window
    LPCSTR className = nullptr;  // set by each concrete class's constructor

    QevWindow();
    QevWindow(const QevWindow&) = delete;
    QevWindow& operator=(const QevWindow&) = delete;

    // Destroys the window this object still holds; a handle whose window the
    // system has already destroyed (a control destroyed with its parent) is
    // only forgotten, even when the system has since given its value to
    // another window.
    ~QevWindow() override;
    // Handles the message held in message, wParam and lParam and returns its
    // result. An override passes what it does not handle to its base class's
    // HandleMessage; this version returns DefaultProc.
    virtual LRESULT HandleMessage();
    // The default processing of the current message; this version is
    // DefWindowProc.
    virtual LRESULT DefaultProc();

    HWND GetHandle() const { return handle; }
    // Store the fields only; an existing window is not changed.
    void SetSize(int16_t width, int16_t height);
    void SetPosition(int16_t x, int16_t y);
    // Creates the window from the fields, destroying any window held first.
    // Returns the new handle, 0 when the system refuses.
    HWND Create();
    // DestroyWindow when the window Create made is still there (the same
    // class, parent and id on the handle); handle becomes 0 in any case.
    void Destroy();
    // Applies the show flags; does not test whether a window exists.
    void Show(UINT flags);

private:
    // What Create's window was made as, to know it from a later window that
    // the system gave the same handle value after it was destroyed.
    char createdClass[32] = "";
    HWND createdParent = 0;
    int createdId = 0;
    bool HoldsCreatedWindow() const;
};

#endif
