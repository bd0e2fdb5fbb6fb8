// Taking an installed font back: its resource out of the font table, its
// WIN.INI entry out, its .FOT deleted and, when asked, its font file. All or
// nothing across a kill: the journal records the removal before anything
// changes, and the entry's removal is its commit point.
#ifndef GLYVANT_FONTS_REMOVE_FONT_H
#define GLYVANT_FONTS_REMOVE_FONT_H

#include <windows.h>

#include <string>
#include <vector>

#include "fonts/InstalledFonts.h"

// A file the removal left on disk, and why.
struct KeptFile {
    enum Why {
        InUse,          // another WIN.INI entry's resource still uses it
        OutsideDrives,  // its path is on no drive
        NotKnown,       // the resource is missing, so its font file is not known
        OtherKind,      // not named as a font file (.TTF) is
        Gone,           // it was not there to delete
        NotDeleted,     // DOS refused to delete it (a read-only folder)
    };
    std::string path;
    Why why;
};

struct RemoveOutcome {
    enum Result {
        Removed,        // the entry is gone; kept lists what stayed on disk
        Busy,           // another install or removal runs: nothing changed
        NotInstalled,   // WIN.INI no longer holds the entry: nothing changed
        Failed,         // the record or WIN.INI could not be written: nothing changed
    };
    Result result = Failed;
    std::vector<KeptFile> kept;
};

// Removes font; with deleteFontFile the font file goes too, when it lies on
// a drive and no other entry's resource names it. Broadcasts WM_FONTCHANGE
// once the entry is gone.
RemoveOutcome RemoveFont(const InstalledFont& font, bool deleteFontFile);

#endif
