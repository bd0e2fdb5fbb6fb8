#include "graphics/ChildForm.h"

#include "graphics/DialogUnits.h"

void CreateChildren(QevWindow* const* children, const ChildPlace* places, size_t count, HWND parent,
                    QevFrame* frameChild) {
    for (size_t i = 0; i < count; ++i) {
        QevWindow& child = *children[i];
        const ChildPlace& place = places[i];
        child.text = place.text;
        child.id = place.id;
        child.style = place.replaceStyle ? place.addedStyle : child.style | place.addedStyle;
        child.parent = parent;
        if (&child == frameChild)
            frameChild->Open();
        else
            child.Create();
    }
}

void SetChildrenFont(QevWindow* const* children, size_t count, HFONT font, const QevFrame* frameChild) {
    for (size_t i = 0; i < count; ++i)
        if (children[i] != frameChild)
            SendMessage(children[i]->GetHandle(), WM_SETFONT, HandleParam(font), 1);
}

void PlaceChildren(QevWindow* const* children, const ChildPlace* places, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const ChildPlace& place = places[i];
        MoveWindow(children[i]->GetHandle(), DialogUnitsToPixelsX(place.x), DialogUnitsToPixelsY(place.y),
                   DialogUnitsToPixelsX(place.width), DialogUnitsToPixelsY(place.height), TRUE);
    }
}
