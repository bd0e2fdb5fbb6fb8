// The offscreen host's test driver (tests and tools only, never program
// code): the screen stays in memory, and steps run each time the task's
// queue is idle. A step injects input, reads windows and writes pictures;
// it returns true when done, false to be called again at the next idle
// moment. Steps run from whichever loop is idle: the program's own, a
// modal loop, or Run's.
#ifndef GLYVANT_PLATFORM_OFFSCREEN_DRIVER_H
#define GLYVANT_PLATFORM_OFFSCREEN_DRIVER_H

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform::offscreen {

using Step = std::function<bool()>;

// Makes the offscreen host the task's host, whatever GLYVANT_HOST says.
void Use();

// Runs a message loop (PeekMessage, TranslateMessage, DispatchMessage)
// until every step is done, WM_QUIT arrives or timeoutMs pass. True when
// every step was done in time.
bool Run(std::vector<Step> steps, int timeoutMs);
// Hands the steps to the program's own loop instead. When timeoutMs pass
// before they are done, WM_QUIT is posted at every idle moment, so a loop
// that ends on WM_QUIT ends.
void Install(std::vector<Step> steps, int timeoutMs);
bool StepsDone();
bool TimedOut();

// ---- Input, as the user gives it (each event 10 ms after the last) ----------------
void KeyDown(int vk);
void KeyUp(int vk);
void PressKey(int vk);  // down and up
// Keys pressed in order and released in reverse: {VK_MENU, VK_F4} is Alt+F4.
void Chord(std::initializer_list<int> vks);
// Typed on a US keyboard (Shift where needed); other Latin-1 characters
// arrive as character input.
void Type(const std::string& text);
void Char(int latin1);
void MouseMove(int x, int y);
void MouseDown(int x, int y, int button = 0);  // 0 left, 1 right, 2 middle
void MouseUp(int x, int y, int button = 0);
// A click long enough after any earlier one never to make a double click.
void Click(int x, int y, int button = 0);
void DoubleClick(int x, int y);
// Another program takes the host's focus, or gives it back.
void HostFocus(bool focused);
// Moves the host clock on: the test clock of platform_ext.h (AdvanceTestClock).
void AdvanceClock(unsigned ms);

// ---- Reading -------------------------------------------------------------------------
std::string WindowText(HWND window);
// Composes the screen from the windows and returns a pixel (0x00RRGGBB).
uint32_t ScreenPixel(int x, int y);
// Composes the screen and writes it as a PNG file; false when it cannot.
bool WritePng(const std::string& hostPath);

// Destroys every window and clears the queue, the focus, the capture and the
// input state, for a fresh start between tests. Classes stay registered.
void ResetWindows();

}  // namespace platform::offscreen

#endif
