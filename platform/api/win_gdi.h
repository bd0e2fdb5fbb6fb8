// Drawing (GDI): device contexts, colours, brushes, pens, fonts, text.
// Included by windows.h; do not include directly.
#ifndef GLYVANT_PLATFORM_WIN_GDI_H
#define GLYVANT_PLATFORM_WIN_GDI_H

// ---- Types ---------------------------------------------------------------------
typedef DWORD COLORREF;

#define RGB(r, g, b) \
    ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))

#define LF_FACESIZE 32

struct LOGFONT {
    int16_t lfHeight;
    int16_t lfWidth;
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

struct TEXTMETRIC {
    int16_t tmHeight;
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading;
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
    int16_t tmDigitizedAspectX;
    int16_t tmDigitizedAspectY;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

// ---- Stock objects ---------------------------------------------------------------
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16

HGDIOBJ WINAPI GetStockObject(int index);
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
// FALSE for stock objects and unknown handles. An object still selected into a
// device context is deleted once the last context lets go of it.
BOOL WINAPI DeleteObject(HGDIOBJ object);

// ---- Brushes and pens -----------------------------------------------------------
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HPEN WINAPI CreatePen(int style, int width, COLORREF color);

// ---- System colours (Windows 3.1 default scheme) ----------------------------------
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20

// 0 for an index outside the table. As in Windows 3.1, (HBRUSH)(COLOR_x + 1)
// may be passed wherever a brush is filled (FillRect, class brushes).
COLORREF WINAPI GetSysColor(int index);
// The colour the display shows for this one: the nearest of its 16 colours.
COLORREF WINAPI GetNearestColor(HDC dc, COLORREF color);

// ---- Device context attributes --------------------------------------------------
#define TRANSPARENT 1
#define OPAQUE 2

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color);
COLORREF WINAPI GetTextColor(HDC dc);
COLORREF WINAPI SetBkColor(HDC dc, COLORREF color);
COLORREF WINAPI GetBkColor(HDC dc);
int WINAPI SetBkMode(HDC dc, int mode);
int WINAPI GetBkMode(HDC dc);
UINT WINAPI SetTextAlign(HDC dc, UINT flags);
UINT WINAPI GetTextAlign(HDC dc);
// Device contexts of windows are given back with ReleaseDC/EndPaint; DeleteDC
// refuses them (FALSE) and leaves them alone.
BOOL WINAPI DeleteDC(HDC dc);

// ---- Device capabilities ----------------------------------------------------------
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define DT_RASDISPLAY 1

int WINAPI GetDeviceCaps(HDC dc, int index);
// Low word: average character width of the system font (8); high word: its
// height (16).
LONG WINAPI GetDialogBaseUnits(void);

// ---- Drawing ------------------------------------------------------------------------
#define BLACKNESS 0x00000042L
#define DSTINVERT 0x00550009L
#define PATINVERT 0x005A0049L
#define PATCOPY 0x00F00021L
#define WHITENESS 0x00FF0062L

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void WINAPI InvertRect(HDC dc, const RECT* rect);
// Dotted, drawn by inverting: a second call with the same rectangle removes it.
void WINAPI DrawFocusRect(HDC dc, const RECT* rect);
BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom);
// Returns the previous position: x in the low word, y in the high word.
DWORD WINAPI MoveTo(HDC dc, int x, int y);
BOOL WINAPI LineTo(HDC dc, int x, int y);
BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color);
// (COLORREF)-1 outside the clip rectangle.
COLORREF WINAPI GetPixel(HDC dc, int x, int y);

// ---- Fonts ----------------------------------------------------------------------------
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// TEXTMETRIC.tmPitchAndFamily bits (the pitch bit is set for variable pitch).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04

// Never fails for a face that is not there: the font mapper takes the closest
// stock face. height < 0: character height in pixels; > 0: cell height; 0: the
// face's default size.
HFONT WINAPI CreateFont(int height, int width, int escapement, int orientation, int weight,
                        BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                        BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                        BYTE pitchAndFamily, LPCSTR face);
HFONT WINAPI CreateFontIndirect(const LOGFONT* font);

// ---- Text -------------------------------------------------------------------------------
#define ETO_GRAYED 0x0001
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

BOOL WINAPI TextOut(HDC dc, int x, int y, LPCSTR text, int count);
BOOL WINAPI ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                       UINT count, int* dx);
// count -1: the text is NUL-terminated. Returns the height of the text drawn.
int WINAPI DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);
// Width in the low word, height in the high word.
DWORD WINAPI GetTextExtent(HDC dc, LPCSTR text, int count);
BOOL WINAPI GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// The face name of the font the mapper chose for the DC's font (an added
// font's family name, or the stock face taken in its place), cut to size - 1
// characters; the number of characters copied.
int WINAPI GetTextFace(HDC dc, int size, LPSTR face);

// ---- TrueType glyphs ----------------------------------------------------------------
#define GGO_METRICS 0
#define GGO_BITMAP 1
#define GDI_ERROR ((DWORD)0xFFFFFFFFL)

// A signed 16.16 fixed-point number.
struct FIXED {
    UINT fract;
    int16_t value;
};
// The transformation of a glyph: x' = eM11 x + eM21 y, y' = eM12 x + eM22 y (y up).
struct MAT2 {
    FIXED eM11;
    FIXED eM12;
    FIXED eM21;
    FIXED eM22;
};
typedef MAT2* LPMAT2;
struct GLYPHMETRICS {
    UINT gmBlackBoxX;        // the smallest box around the glyph's pixels (1 x 1 for none)
    UINT gmBlackBoxY;
    POINT gmptGlyphOrigin;   // the box's upper-left corner from the origin, y up
    int16_t gmCellIncX;      // the advance to the next character's origin
    int16_t gmCellIncY;
};
typedef GLYPHMETRICS* LPGLYPHMETRICS;

// One character of the DC's font, loaded and rendered as text drawing does,
// then transformed by `matrix` (required). GGO_METRICS fills `metrics` only
// and returns the size GGO_BITMAP needs; GGO_BITMAP copies a 1-bit bitmap of
// the black box, rows top down, each starting on a 4-byte boundary, and
// returns its size (with no buffer or size 0: only the size). A glyph without
// pixels has size 0. GDI_ERROR when the glyph cannot be loaded or rendered
// (a damaged font, a hinting program FreeType stops), the font has no glyphs
// to draw, the character is above 255, the format is another or the buffer
// is too small.
DWORD WINAPI GetGlyphOutline(HDC dc, UINT character, UINT format, LPGLYPHMETRICS metrics,
                             DWORD bufferSize, void* buffer, const MAT2* matrix);

// ---- TrueType font data ------------------------------------------------------------
// Bytes of the TrueType file behind the DC's font: of the table `table`, a tag
// whose four characters lie in the DWORD's bytes from the lowest up ('head' is
// 'h' | 'e' << 8 | 'a' << 16 | 'd' << 24), or of the whole file for table 0.
// Copies up to `count` bytes from `offset` into `buffer` and returns how many
// it copied; with a null buffer or a count of 0, returns the size of the
// table (or the file) and copies nothing. GDI_ERROR when the font is not a
// TrueType font (a bitmap face), the file lacks the table, or offset is not
// inside it.
DWORD WINAPI GetFontData(HDC dc, DWORD table, DWORD offset, LPVOID buffer, DWORD count);

// ---- Font resources ---------------------------------------------------------------
// Writes a scalable font resource (.FOT) naming fontFile; with a bare font file
// name, currentPath is the folder it is found in while the resource is made.
BOOL WINAPI CreateScalableFontResource(UINT hidden, LPCSTR resourceFile, LPCSTR fontFile,
                                       LPCSTR currentPath);
// Adds the font of a .FOT file to the font table; the number of fonts added.
int WINAPI AddFontResource(LPCSTR resourceFile);
BOOL WINAPI RemoveFontResource(LPCSTR resourceFile);

#endif
