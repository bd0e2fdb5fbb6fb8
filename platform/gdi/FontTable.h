// The font table and its mapper: the stock faces ("System", "Helv",
// "Tms Rmn", "Courier": X11 bitmap strikes at the sizes they have, host
// outline fonts found through fontconfig at other sizes) and the faces added
// at run time (font resources, always TrueType). Map() turns a LOGFONT into the face
// to draw with and never fails: a missing face gets the closest stock face.
// The stock faces' own names ("MS Sans Serif" and "MS Serif" too) always give
// the stock faces, whatever is added, so the platform's own text and a
// program's "Helv" controls never change.
#ifndef GLYVANT_PLATFORM_GDI_FONT_TABLE_H
#define GLYVANT_PLATFORM_GDI_FONT_TABLE_H

#include <windows.h>

#include <string>
#include <vector>

#include "BitmapStrikes.h"

namespace platform::gdi {

// What the mapper chose for a LOGFONT.
struct FontChoice {
    std::string faceName;      // as GetTextFace reports it
    std::string hostPath;      // the outline file to draw from; empty: no usable host font
    // A stock face's bitmap strikes in the drawn style, tried before the
    // outline file; null for added faces.
    const std::vector<BitmapStrike>* strikes = nullptr;
    bool bold = false;         // the drawn style
    bool italic = false;
    bool synthesizeBold = false;    // the file lacks the style: made from the outline
    bool synthesizeItalic = false;
    bool fixedPitch = false;
    BYTE family = FF_DONTCARE;
    int defaultHeight = -12;   // used for a height of 0
    bool halfWidth = false;    // average width is half the cell height (System)
    // The added face drawn from, as it was added: a face that left the table
    // and came back (its file perhaps replaced) has another. 0 for stock faces.
    unsigned addedSerial = 0;
};

// Whether a face name asked for meets a name in the table.
using NameTest = bool (*)(const std::string& asked, const std::string& name);

class FontTable {
public:
    static FontTable& Instance();

    // Adds a font file under its names. False when FreeType cannot read the
    // file as a scalable font. Adding the same path again counts once more.
    // dosPath, when given, is where the file was found: the face is drawn
    // only while that path still resolves to a regular file at hostPath, so
    // a file replaced by a FIFO or by a link out of its drive is never read.
    bool AddFace(const std::string& hostPath, const std::string& fullName,
                 const std::string& familyName, const std::string& dosPath = std::string());
    // Takes one count of the file away; the face leaves the table at 0. False
    // when the path is not in the table.
    bool RemoveFace(const std::string& hostPath);

    // `face` is the whole face name the font was created with; the LOGFONT's
    // own holds its first 31 characters.
    FontChoice Map(const LOGFONT& font, const std::string& face);
    // Whether what Map gives for this face name can change as faces are
    // added and removed: not for no name or a stock face's own name.
    static bool MapsToAddedFaces(const std::string& face);
    // On the table's first use after start or Reset: adds the fonts WIN.INI
    // registers. AddFace and RemoveFace call it, Map for a face name the added
    // faces can answer (not for no name or a stock face's own), and the
    // font-resource calls, before anything else.
    void StartIfNeeded();
    // Back to the stock faces only, as at start (ResetMachine).
    void Reset();
    // Changes whenever a face is added or removed.
    unsigned Generation() const { return generation_; }

private:
    struct AddedFace {
        std::string hostPath, fullName, familyName, dosPath;
        bool bold = false, italic = false, fixedPitch = false;
        int count = 1;
        unsigned serial = 0;  // new at each add, never given twice in a run
    };
    std::vector<AddedFace> added_;
    unsigned generation_ = 0;
    bool started_ = false;

    const AddedFace* FindAdded(const std::string& name, bool bold, bool italic) const;
    const AddedFace* FindBy(NameTest test, const std::string& name, bool bold, bool italic) const;
};

}  // namespace platform::gdi

#endif
