// Building and adding the scalable font resource (.FOT) of a TrueType file,
// with an optional copy of the file into the resource's directory first. It
// never overwrites or deletes a file it did not make, and a failure leaves
// nothing of what it made.
#ifndef GLYVANT_FONTS_MAKE_FONT_RESOURCE_H
#define GLYVANT_FONTS_MAKE_FONT_RESOURCE_H

#include <windows.h>

class InstallJournal;

// Bytes of the caller's resource buffer.
constexpr UINT FontResourcePathBytes = 256;
// DOS takes paths of at most 79 characters; the copy destination is held so.
constexpr UINT CopyDestinationBytes = 80;

enum class FontResourceResult {
    Made,            // the resource is added
    FileInTheWay,    // a file of another font holds a name it needs
    NameRegistered,  // WIN.INI registers a resource of the name it needs
    Failed,          // anything else
};

// What MakeFontResource made, so that a later failure (the registration) can
// take it back, and the file that stopped it.
struct FontResourceMade {
    char copy[CopyDestinationBytes] = "";       // the copy it wrote; "" when none
    char resource[FontResourcePathBytes] = "";  // the .FOT it made; "" when one was there
    char added[FontResourcePathBytes] = "";     // the resource it added to the system
    char obstacle[FontResourcePathBytes] = "";  // the file named by a refusal
};

// path: the TrueType file. resource: a FontResourcePathBytes buffer holding the
// directory to make the resource in; on return it holds that directory with a
// final "\", the file's base name and ".FOT". With copy, the file is first
// copied into that directory (unless it already lies there), and the resource
// names the copy: by its bare name in the Windows or System directory, by its
// whole path anywhere else. Without a copy it names path itself.
//
// Before it makes anything it refuses a name that WIN.INI registers as a
// resource and a copy destination or resource file that exists with other
// content; a file already there with the very content it would write is used
// as it is. The copy and the resource file are written under temporary names
// and put in place by renames that never replace a file, so that another
// process installing at the same time can never tear them: one of the two is
// refused. On any result but Made nothing it made is left. Never broadcasts
// WM_FONTCHANGE and shows nothing.
//
// With a journal, the files it is about to make are recorded there before
// the first is made; a record that cannot be written fails the install.
FontResourceResult MakeFontResource(LPCSTR path, LPSTR resource, bool copy, FontResourceMade& made,
                                    InstallJournal* journal = nullptr);
// The refusals MakeFontResource would give now, found without making or
// changing anything the install would keep: Made when it would go ahead.
// resource and made are filled as MakeFontResource fills them (made.obstacle
// names the file of a refusal). Run before a preview is let go, so that a
// refused font stays on show.
FontResourceResult CheckFontResource(LPCSTR path, LPSTR resource, bool copy, FontResourceMade& made);
// The same, true when the resource was made and added.
bool MakeFontResource(LPCSTR path, LPSTR resource, bool copy);

// Takes back everything made records: the resource out of the system's font
// table, then the resource file and the copy it created. made is emptied.
void TakeBackFontResource(FontResourceMade& made);

#endif
