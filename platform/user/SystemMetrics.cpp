// System metrics of Windows 3.1 on a VGA display, in one table.
#include <windows.h>

namespace {

struct Metric {
    int index;
    int value;
};

constexpr Metric kMetrics[] = {
    {SM_CXSCREEN, 640},     {SM_CYSCREEN, 480},      {SM_CXVSCROLL, 17},
    {SM_CYHSCROLL, 17},     {SM_CYCAPTION, 20},      {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},       {SM_CXDLGFRAME, 4},      {SM_CYDLGFRAME, 4},
    {SM_CYVTHUMB, 17},      {SM_CXHTHUMB, 17},       {SM_CXICON, 32},
    {SM_CYICON, 32},        {SM_CXCURSOR, 32},       {SM_CYCURSOR, 32},
    {SM_CYMENU, 18},        {SM_CXFULLSCREEN, 640},  {SM_CYFULLSCREEN, 460},
    {SM_CYKANJIWINDOW, 0},  {SM_MOUSEPRESENT, 1},    {SM_CYVSCROLL, 17},
    {SM_CXHSCROLL, 17},     {SM_DEBUG, 0},           {SM_SWAPBUTTON, 0},
    {SM_CXMIN, 100},        {SM_CYMIN, 27},          {SM_CXSIZE, 18},
    {SM_CYSIZE, 18},        {SM_CXFRAME, 4},         {SM_CYFRAME, 4},
    {SM_CXMINTRACK, 100},   {SM_CYMINTRACK, 27},     {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},    {SM_CXICONSPACING, 75},  {SM_CYICONSPACING, 64},
    {SM_MENUDROPALIGNMENT, 0}, {SM_PENWINDOWS, 0},   {SM_DBCSENABLED, 0},
};

constexpr UINT kDoubleClickTime = 500;  // milliseconds

}  // namespace

int WINAPI GetSystemMetrics(int index) {
    for (const Metric& m : kMetrics)
        if (m.index == index) return m.value;
    return 0;
}

UINT WINAPI GetDoubleClickTime(void) { return kDoubleClickTime; }
