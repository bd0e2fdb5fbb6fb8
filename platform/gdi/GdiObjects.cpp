#include "GdiObjects.h"

#include <cstring>
#include <vector>

#include "gdi/Colors.h"
#include "gdi/DeviceContexts.h"
#include "trace/TraceLog.h"

namespace platform::gdi {
namespace {

constexpr WORD kStockBase = 0x0080;   // stock object i lives at kStockBase + i
constexpr WORD kFirstHandle = 0x0100;  // below: system colour brushes and stock objects
constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

struct StockFont {
    const char* face;
    int height, weight, charSet, pitchAndFamily;
};

struct StockDef {
    ObjectKind kind;
    uint32_t rgb;
    bool hollow;
    StockFont font;
};

// GetStockObject's table; entries with a null font face and kind Font are gaps.
const StockDef kStock[kStockCount] = {
    {ObjectKind::Brush, 0xFFFFFF, false, {}},  // WHITE_BRUSH
    {ObjectKind::Brush, 0xC0C0C0, false, {}},  // LTGRAY_BRUSH
    {ObjectKind::Brush, 0x808080, false, {}},  // GRAY_BRUSH
    {ObjectKind::Brush, 0x808080, false, {}},  // DKGRAY_BRUSH (no darker grey in 16 colours)
    {ObjectKind::Brush, 0x000000, false, {}},  // BLACK_BRUSH
    {ObjectKind::Brush, 0x000000, true, {}},   // NULL_BRUSH
    {ObjectKind::Pen, 0xFFFFFF, false, {}},    // WHITE_PEN
    {ObjectKind::Pen, 0x000000, false, {}},    // BLACK_PEN
    {ObjectKind::Pen, 0x000000, true, {}},     // NULL_PEN
    {ObjectKind::Font, 0, false, {}},          // 9: none
    {ObjectKind::Font, 0, false, {"Courier", 12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN}},
    {ObjectKind::Font, 0, false, {"Courier", -13, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN}},
    {ObjectKind::Font, 0, false, {"Helv", -10, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS}},
    {ObjectKind::Font, 0, false, {"System", 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS}},
    {ObjectKind::Font, 0, false, {"System", 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS}},
    {ObjectKind::Font, 0, false, {}},          // 15: DEFAULT_PALETTE, no palettes here
    {ObjectKind::Font, 0, false, {"Courier", 16, FW_BOLD, ANSI_CHARSET, FIXED_PITCH | FF_MODERN}},
};

struct ObjectTable {
    std::vector<std::unique_ptr<GdiObject>> slots = std::vector<std::unique_ptr<GdiObject>>(0x10000);
    WORD next = kFirstHandle;

    ObjectTable() {
        for (int i = 0; i < kStockCount; ++i) {
            const StockDef& def = kStock[i];
            if (def.kind == ObjectKind::Font && def.font.face == nullptr) continue;
            auto object = std::make_unique<GdiObject>();
            object->kind = def.kind;
            object->stock = true;
            object->rgb = def.rgb;
            object->hollow = def.hollow;
            if (def.kind == ObjectKind::Font) {
                object->font.lfHeight = static_cast<int16_t>(def.font.height);
                object->font.lfWeight = static_cast<int16_t>(def.font.weight);
                object->font.lfCharSet = static_cast<BYTE>(def.font.charSet);
                object->font.lfPitchAndFamily = static_cast<BYTE>(def.font.pitchAndFamily);
                std::strncpy(object->font.lfFaceName, def.font.face, LF_FACESIZE - 1);
                object->face = def.font.face;
            }
            slots[kStockBase + i] = std::move(object);
        }
    }
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

GdiObject* FindAnyObject(HGDIOBJ handle) {
    return handle ? Table().slots[HandleValue(handle)].get() : nullptr;
}

GdiObject* FindObject(HGDIOBJ handle, ObjectKind kind) {
    GdiObject* object = FindAnyObject(handle);
    return object && object->kind == kind ? object : nullptr;
}

HGDIOBJ AddObject(GdiObject object) {
    ObjectTable& table = Table();
    // Handles are handed out in turn so a stale one stays dead for as long as
    // possible; after 0xFFFF the count starts again above the fixed handles.
    for (int tries = 0; tries < 0x10000 - kFirstHandle; ++tries) {
        WORD number = table.next;
        table.next = table.next == 0xFFFF ? kFirstHandle : static_cast<WORD>(table.next + 1);
        if (!table.slots[number]) {
            table.slots[number] = std::make_unique<GdiObject>(std::move(object));
            return HGDIOBJ(number);
        }
    }
    return 0;
}

void FreeObject(HGDIOBJ handle) {
    GdiObject* object = FindAnyObject(handle);
    if (object && !object->stock) Table().slots[HandleValue(handle)].reset();
}

void CollectIfUnused(HGDIOBJ handle) {
    GdiObject* object = FindAnyObject(handle);
    if (object && object->deletePending && !IsSelectedAnywhere(handle)) FreeObject(handle);
}

HGDIOBJ StockHandle(int index) {
    if (index < 0 || index >= kStockCount) return 0;
    HGDIOBJ handle(kStockBase + index);
    return FindAnyObject(handle) ? handle : 0;
}

bool BrushFill(HBRUSH brush, uint32_t& rgb) {
    // A system colour's brush is its COLOR_ index plus one.
    int number = HandleValue(brush);
    if (number >= 1 && IsSysColorIndex(number - 1)) {
        rgb = SysColorRgb(number - 1);
        return true;
    }
    const GdiObject* object = FindObject(brush, ObjectKind::Brush);
    if (!object || object->hollow) return false;
    rgb = object->rgb;
    return true;
}

}  // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ WINAPI GetStockObject(int index) { return StockHandle(index); }

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    GdiObject brush;
    brush.kind = ObjectKind::Brush;
    brush.rgb = NearestRgb(color);
    return HBRUSH(AddObject(std::move(brush)));
}

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
    GdiObject pen;
    pen.kind = ObjectKind::Pen;
    pen.penStyle = style;
    pen.penWidth = width < 1 ? 1 : width;
    pen.hollow = style == PS_NULL;
    pen.rgb = NearestRgb(color);
    return HPEN(AddObject(std::move(pen)));
}

namespace {

// Puts the object in the DC's slot of its kind; the object it held before.
template <class Handle>
HGDIOBJ Swap(Handle& slot, HGDIOBJ object) {
    HGDIOBJ previous = slot;
    slot = Handle(object);
    return previous;
}

}  // namespace

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ handle) {
    DcState* state = FindDC(dc);
    GdiObject* object = FindAnyObject(handle);
    HGDIOBJ previous = 0;
    // A handle already deleted (pending) may not be selected again.
    if (state && object && !object->deletePending) {
        if (object->kind == ObjectKind::Brush) previous = Swap(state->brush, handle);
        if (object->kind == ObjectKind::Pen) previous = Swap(state->pen, handle);
        if (object->kind == ObjectKind::Font) previous = Swap(state->font, handle);
        if (previous) CollectIfUnused(previous);
    }
    platform::trace::Record("SelectObject", {dc, handle}, "", previous);
    return previous;
}

BOOL WINAPI DeleteObject(HGDIOBJ handle) {
    GdiObject* object = FindAnyObject(handle);
    BOOL ok = object && !object->stock && object->kind != ObjectKind::DC && !object->deletePending;
    if (ok) {
        object->deletePending = true;
        CollectIfUnused(handle);
    }
    platform::trace::Record("DeleteObject", {handle}, "", ok);
    return ok;
}
