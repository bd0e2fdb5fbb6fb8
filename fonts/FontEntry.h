// The state of the one font file the user has selected: its full name,
// whether WIN.INI registers it, and for a font that is not installed (or an
// installed one the system cannot draw from its file) a temporary preview
// resource in the TEMP directory that makes it drawable.
// Preview resources have names of their own there ("~GPREV00.FOT" and on),
// never the name of a file that is already there.
#ifndef GLYVANT_FONTS_FONT_ENTRY_H
#define GLYVANT_FONTS_FONT_ENTRY_H

#include <windows.h>

#include <memory>

class FontEntry {
public:
    // Bytes of each of the three buffers.
    static constexpr UINT BufferBytes = 256;

    // The preview directory: "TEMP" made whole when it is set and a path,
    // otherwise the Windows directory.
    FontEntry();
    // Releases, so a preview never outlives the entry.
    ~FontEntry();
    FontEntry(const FontEntry&) = delete;
    FontEntry& operator=(const FontEntry&) = delete;

    // Loads the TrueType file at path: reads its full name, tests WIN.INI and,
    // for a font that is not installed, makes and adds a preview resource.
    // Returns DisplayName().
    LPCSTR Select(LPCSTR path);
    // Removes any preview (resource, file, then a WM_FONTCHANGE broadcast) and
    // clears both flags. The name text stays readable until the next Select.
    void Release();
    // The full name while a preview is loaded or the font is installed, else null.
    LPCSTR DisplayName() const;
    // For an installed font that the system draws from another file or not
    // at all (its resource is gone, damaged or names a file that now holds
    // another font): makes and adds a preview resource of the file at path,
    // as for a font that is not installed. True when a preview is loaded.
    bool PreviewInstalled(LPCSTR path);

    // Removes the preview resources that runs which never released theirs
    // (killed, crashed) left in the preview directory, except any that
    // WIN.INI names. The program calls it once at start.
    static void RemoveStalePreviews();

    // The directory preview files go to; ends in "\" or ":".
    LPCSTR TempDir() const { return tempDir.get(); }
    // The preview resource file of the last Select.
    LPCSTR FotPath() const { return fotPath.get(); }
    bool PreviewLoaded() const { return previewLoaded != 0; }

private:
    // Makes and adds the preview resource of the file at path; true when added.
    bool MakePreview(LPCSTR path);

    std::unique_ptr<char[]> tempDir;
    std::unique_ptr<char[]> fotPath;
    std::unique_ptr<char[]> fullName;
    // Set with installed too, deliberately, for an installed font previewed
    // from its file (PreviewInstalled): the font stays shown as installed.
    WORD previewLoaded = 0;
    WORD nextPreview = 0;  // the preview name tried first: each preview takes a new one

public:
    // WIN.INI registers a font of this full name; read directly by the main window.
    WORD installed = 0;
};

#endif
