// The record that makes an install or a removal all or nothing, across a
// kill or a power cut. Before an install makes its first file it writes, in the Windows
// directory, the files it is about to make and the WIN.INI entry that will
// complete it, and commits that to the disk; once WIN.INI holds the entry the
// record is cleared. An install that ended in between leaves its record: the
// next start, or the next install, removes the files it names, unless WIN.INI
// holds its entry (then the install was complete). The record is locked while
// its install runs, so one install runs at a time across processes and a
// running one is never undone by another.
//
// A removal records the entry it takes out and the files it will delete;
// taking the entry out of WIN.INI is its commit point. Before that nothing
// is deleted and the font stays installed; after it, the next taker deletes
// what the removal had not, unless another entry uses it.
#ifndef GLYVANT_FONTS_INSTALL_JOURNAL_H
#define GLYVANT_FONTS_INSTALL_JOURNAL_H

#include <windows.h>

#include <string>
#include <vector>

class InstallJournal {
public:
    // Files an install makes: the copy and the resource.
    static constexpr int MaxFiles = 2;

    // Takes the record: opens it (made the first time, never truncated) and
    // locks it; not held while another process installs. What an install
    // that ended without finishing left in it is undone first.
    InstallJournal();
    // Lets go of the record. A record begun and not finished stays, for the
    // next taker to undo.
    ~InstallJournal();
    InstallJournal(const InstallJournal&) = delete;
    InstallJournal& operator=(const InstallJournal&) = delete;

    // Whether the record is held: an install may begin.
    bool Held() const { return file != HFILE_ERROR; }
    // The WIN.INI "fonts" entry whose presence completes the install (or
    // whose absence completes the removal).
    void Expect(LPCSTR key, LPCSTR value);
    // Records the files about to be made (DOS paths) and commits the record
    // to the disk. False when it could not: nothing may be made then.
    bool Begin(const std::vector<std::string>& files);
    // For a removal of the expected entry: records the files it is about to
    // delete (DOS paths) and commits the record. False when it could not:
    // nothing may be removed then.
    bool BeginRemoval(const std::vector<std::string>& files);
    // The install or removal is complete, or all it made is taken back: the
    // record is cleared.
    bool Finish();

    // At start: undoes what an install of an ended process left unfinished,
    // and finishes a removal that reached its commit point.
    static void RecoverAtStart();

    // The record's DOS path: GLYVANT.JNL in the Windows directory.
    static std::string Path();

private:
    // Reads the held record and undoes what it names; the record is then empty.
    void Recover();

    HFILE file = HFILE_ERROR;
    std::string key;
    std::string value;
};

#endif
