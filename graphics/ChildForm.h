// A window's form built from a table of its children: each child's text, id,
// style and place in dialog units. Both programs' main windows are laid out
// this way; the table's order is the order of creation and of Tab.
#ifndef GLYVANT_GRAPHICS_CHILD_FORM_H
#define GLYVANT_GRAPHICS_CHILD_FORM_H

#include <windows.h>

#include <cstddef>

#include "framework/QevFrame.h"
#include "framework/QevWindow.h"

// One child of a form: its text, id, the style bits added to its class's
// default (or the whole style when replaceStyle) and its place in dialog units.
struct ChildPlace {
    LPCSTR text;
    UINT id;
    DWORD addedStyle;
    bool replaceStyle;
    int16_t x, y, width, height;
};

// Creates each child from its place under parent; the frame child (a pane
// that is a window class of its own) is opened instead of created.
void CreateChildren(QevWindow* const* children, const ChildPlace* places, size_t count, HWND parent,
                    QevFrame* frameChild);
// Gives every child but the frame child the font.
void SetChildrenFont(QevWindow* const* children, size_t count, HFONT font, const QevFrame* frameChild);
// Moves each child to its place, in pixels.
void PlaceChildren(QevWindow* const* children, const ChildPlace* places, size_t count);

// The three for a form whose children and places are tables of one length.
template <size_t N>
void BuildChildForm(QevWindow* const (&children)[N], const ChildPlace (&places)[N], HWND parent,
                    QevFrame* frameChild, HFONT font) {
    CreateChildren(children, places, N, parent, frameChild);
    SetChildrenFont(children, N, font, frameChild);
    PlaceChildren(children, places, N);
}

#endif
