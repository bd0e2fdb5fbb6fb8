// GDI objects behind 16-bit handles: brushes, pens, fonts and device contexts
// share one handle space. Stock objects live at fixed handles and are never
// freed; an object deleted while selected is freed when the last DC lets go.
#ifndef GLYVANT_PLATFORM_GDI_GDI_OBJECTS_H
#define GLYVANT_PLATFORM_GDI_GDI_OBJECTS_H

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "gdi/DeviceContexts.h"

namespace platform::gdi {

// A device context lives in the objects' handle space, under the same number.
inline HGDIOBJ DcObject(HDC dc) { return HGDIOBJ(HandleValue(dc)); }
inline HDC ObjectDc(HGDIOBJ object) { return HDC(HandleValue(object)); }

enum class ObjectKind { Brush, Pen, Font, DC };

struct GdiObject {
    ObjectKind kind = ObjectKind::Brush;
    bool stock = false;
    bool deletePending = false;  // DeleteObject came while it was selected
    uint32_t rgb = 0;            // brush or pen colour, a palette pixel value
    bool hollow = false;         // NULL_BRUSH, PS_NULL
    int penStyle = PS_SOLID;
    int penWidth = 1;
    LOGFONT font{};
    std::string face;  // the whole face name CreateFont was given; lfFaceName holds 31 characters
    std::unique_ptr<DcState> dc;
};

// The live object behind a handle of that kind, else null. Objects whose
// deletion is pending are still found (a DC still draws with them).
GdiObject* FindObject(HGDIOBJ handle, ObjectKind kind);
// Any live object; null for 0, freed or unknown handles.
GdiObject* FindAnyObject(HGDIOBJ handle);
// A new handle for the object; 0 when all 16-bit handles are in use.
HGDIOBJ AddObject(GdiObject object);
// Frees the object (not stock ones).
void FreeObject(HGDIOBJ handle);
// Frees an object whose deletion is pending once no DC has it selected.
void CollectIfUnused(HGDIOBJ handle);

// The stock object of a GetStockObject index, else 0.
HGDIOBJ StockHandle(int index);

// A brush handle resolved to its fill: Windows 3.1 also takes a system colour
// index + 1 for a brush. False when there is nothing to fill with (hollow
// brush, unknown handle).
bool BrushFill(HBRUSH brush, uint32_t& rgb);

}  // namespace platform::gdi

#endif
