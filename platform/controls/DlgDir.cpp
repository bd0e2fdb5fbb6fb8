// DlgDirList, DlgDirListComboBox, DlgDirSelectEx and DlgDirSelectComboBoxEx:
// a path text is split into a directory, made current, and a pattern that
// fills a list; a list's selection is read back as a name.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/AsciiCase.h"
#include "dos/DosMachine.h"

namespace {

namespace dos = platform::dos;

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// Where a path text leads: the directory to make current (a resolved DOS path)
// and the pattern to list in it.
struct Target {
    std::string dir;      // "C:\FONTS"
    std::string pattern;  // "*.TTF" as given ("*.ttf")
};

// A path naming a directory ('c:', 'c:\', '\', 'c:\fonts', 'fonts') lists all
// of it; otherwise its last component is the pattern. False when the
// directory cannot be read (missing, drive not ready, too long for DOS).
bool Interpret(const std::string& pathText, Target& t) {
    std::string head = pathText, pattern;
    if (pathText.empty() || HasWildcard(pathText)) {
        size_t cut = pathText.find_last_of("\\/:");
        head = cut == std::string::npos ? "" : pathText.substr(0, cut + 1);
        pattern = cut == std::string::npos ? pathText : pathText.substr(cut + 1);
    } else {
        dos::Resolved r = dos::Resolve(pathText.back() == ':' ? pathText + "." : pathText, dos::Need::Existing);
        if (r.error == 0 && r.kind == dos::Kind::Directory) {
            t.dir = r.dos;
            t.pattern = "*.*";
            return true;
        }
        size_t cut = pathText.find_last_of("\\/:");
        head = cut == std::string::npos ? "" : pathText.substr(0, cut + 1);
        pattern = cut == std::string::npos ? pathText : pathText.substr(cut + 1);
    }
    if (pattern.empty()) pattern = "*.*";
    std::string folder = head.empty() ? "." : head;
    if (folder.back() == ':') folder += ".";
    dos::Resolved r = dos::Resolve(folder, dos::Need::Existing);
    if (r.error != 0 || r.kind != dos::Kind::Directory) return false;
    t.dir = r.dos;
    t.pattern = pattern;
    return true;
}

bool MakeCurrent(const std::string& dosDir) {
    if (dosDir.size() < 2 || dosDir[1] != ':') return false;
    if (!dos::SelectDrive(dosDir[0])) return false;
    return dos::ChangeDirectory(dosDir) == 0;
}

// "c:\fonts" for the current drive and directory.
std::string CurrentPlace() {
    char drive = dos::CurrentDrive();
    std::string dir;
    dos::CurrentDirectory(drive, dir);
    return platform::AsciiLower(std::string(1, drive) + ":\\" + dir);
}

int Fill(HWND dialog, LPSTR pathText, int idList, int idStatic, UINT fileType, UINT reset, UINT dir) {
    // Missing controls fail the call before anything is changed.
    HWND list = idList ? GetDlgItem(dialog, idList) : 0;
    HWND text = idStatic ? GetDlgItem(dialog, idStatic) : 0;
    if ((idList && !list) || (idStatic && !text)) return FALSE;
    Target t;
    if (!pathText || !Interpret(pathText, t) || !MakeCurrent(t.dir)) return FALSE;
    // The caller's buffer keeps only the pattern, written only where it fits
    // in the text given ('c:' alone has no room for "*.*").
    if (t.pattern.size() <= std::strlen(pathText)) std::strcpy(pathText, t.pattern.c_str());
    if (list) {
        SendMessage(list, reset, 0, 0);
        SendMessage(list, dir, fileType & ~DDL_POSTMSGS, reinterpret_cast<LPARAM>(t.pattern.c_str()));
    }
    if (text) SetWindowText(text, CurrentPlace().c_str());
    return TRUE;
}

// A list entry as a name: "[-c-]" -> "c:", "[sub]" -> "sub\", a file name
// without extension gets a final dot. True for a drive or directory.
BOOL Selected(const std::string& entry, LPSTR buffer, int size) {
    std::string name = entry;
    BOOL isDir = FALSE;
    if (name.size() >= 5 && name.compare(0, 2, "[-") == 0 && name.compare(name.size() - 2, 2, "-]") == 0) {
        name = name.substr(2, name.size() - 4) + ":";
        isDir = TRUE;
    } else if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2) + "\\";
        isDir = TRUE;
    } else if (name.find('.') == std::string::npos) {
        name += ".";
    }
    if (buffer && size > 0) {
        size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, name.data(), n);
        buffer[n] = '\0';
    }
    return isDir;
}

BOOL Select(HWND dialog, LPSTR buffer, int size, int id, UINT getSel, UINT getLen, UINT getText) {
    if (buffer && size > 0) buffer[0] = '\0';
    HWND list = GetDlgItem(dialog, id);
    if (!list) return FALSE;
    LRESULT index = SendMessage(list, getSel, 0, 0);
    if (index < 0) return FALSE;
    LRESULT len = SendMessage(list, getLen, static_cast<WPARAM>(index), 0);
    if (len < 0) return FALSE;
    std::string entry(static_cast<size_t>(len) + 1, '\0');
    SendMessage(list, getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry[0]));
    entry.resize(std::strlen(entry.c_str()));
    return Selected(entry, buffer, size);
}

}  // namespace

int WINAPI DlgDirList(HWND dialog, LPSTR pathText, int idListBox, int idStaticPath, UINT fileType) {
    return Fill(dialog, pathText, idListBox, idStaticPath, fileType, LB_RESETCONTENT, LB_DIR);
}

int WINAPI DlgDirListComboBox(HWND dialog, LPSTR pathText, int idComboBox, int idStaticPath,
                              UINT fileType) {
    return Fill(dialog, pathText, idComboBox, idStaticPath, fileType, CB_RESETCONTENT, CB_DIR);
}

BOOL WINAPI DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int idListBox) {
    return Select(dialog, buffer, size, idListBox, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
}

BOOL WINAPI DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int size, int idComboBox) {
    return Select(dialog, buffer, size, idComboBox, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}
