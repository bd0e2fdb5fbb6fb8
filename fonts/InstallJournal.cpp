#include "fonts/InstallJournal.h"

#include "fonts/FontRegistration.h"
#include "fonts/InstallRecord.h"
#include "fonts/RegisteredResources.h"
#include "fonts/RemovableFiles.h"
#include "fonts/SamePath.h"
#include "support/DosPath.h"
#include "support/DosServices.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

constexpr char JournalName[] = "GLYVANT.JNL";
constexpr WORD OpenShared = OF_READWRITE | OF_SHARE_DENY_NONE;

bool EndsWith(const std::string& text, const char* tail) {
    size_t length = std::strlen(tail);
    return text.size() >= length && SamePath(text.c_str() + text.size() - length, tail);
}

// The journal, made where it is missing: written under a name of its own
// and renamed, which never replaces, so that a record another process holds
// is never truncated.
HFILE OpenOrMake(const std::string& path) {
    HFILE file = _lopen(path.c_str(), OpenShared);
    if (file != HFILE_ERROR || DosPathExists(path.c_str())) return file;
    char temp[DosPathMax + 1 + DosTempNameBytes];
    std::strcpy(temp, path.substr(0, path.size() - std::strlen(JournalName)).c_str());
    HFILE made = DosCreateTempFile(temp, 0);
    if (made == HFILE_ERROR) return HFILE_ERROR;
    _lclose(made);
    if (!DosRenameFile(temp, path.c_str())) DosDeleteFile(temp);  // another process made it first
    return _lopen(path.c_str(), OpenShared);
}

std::string ReadAll(HFILE file) {
    std::string text;
    char piece[512];
    _llseek(file, 0, 0);
    for (UINT got; text.size() <= InstallRecordMaxBytes && (got = _lread(file, piece, sizeof piece)) != 0;) {
        if (got == UINT(HFILE_ERROR)) return std::string();
        text.append(piece, got);
    }
    return text;
}

// Replaces the journal's content by text, committed to the disk.
bool Rewrite(HFILE file, const std::string& text) {
    if (_llseek(file, 0, 0) != 0) return false;
    if (!text.empty() && _lwrite(file, text.data(), UINT(text.size())) != text.size()) return false;
    return _lwrite(file, "", 0) == 0 && DosCommitFile(file);  // cut off what was longer
}

bool Completed(const InstallRecord& record) {
    char value[FontRegistrationBytes] = "";
    GetProfileString(FontsSection, record.key.c_str(), "", value, sizeof value);
    return SamePath(value, record.value.c_str());
}

// A file the record names that a registration uses is never removed: the
// resource itself, or for a font file the resource made beside it.
bool InUse(const RegisteredResources& registered, const std::string& file) {
    if (EndsWith(file, ".FOT")) return registered.Names(file.c_str());
    return registered.Names((file.substr(0, file.size() - 4) + ".FOT").c_str());
}

// What an unfinished install made goes, the last made first. Only the kinds
// of file an install makes are touched.
void Undo(const InstallRecord& record) {
    RegisteredResources registered;
    for (auto it = record.files.rbegin(); it != record.files.rend(); ++it) {
        if (!EndsWith(*it, ".FOT") && !EndsWith(*it, ".TTF")) continue;
        if (!InUse(registered, *it)) DosDeleteFile(it->c_str());
    }
}

// What a removal that reached its commit point was yet to delete goes, unless
// another entry uses it meanwhile. Only the kinds of file a removal deletes
// are touched.
void FinishRemoval(const InstallRecord& record) {
    for (const std::string& file : record.files) {
        const bool resource = EndsWith(file, ".FOT");
        if (!resource && !EndsWith(file, ".TTF")) continue;
        const bool used = resource ? ResourceUsedByOthers(file.c_str(), record.key.c_str())
                                   : FontFileUsedByOthers(file.c_str(), record.key.c_str());
        if (!used && InsideADrive(file.c_str())) DosDeleteFile(file.c_str());
    }
}

}  // namespace

std::string InstallJournal::Path() {
    char dir[DosPathMax + 1] = "";
    GetWindowsDirectory(dir, sizeof dir);
    AddBackslash(dir);
    return std::string(dir) + JournalName;
}

// An install takes a few milliseconds: while another process's runs, this
// one is not waited for but refused, and the user can try again.
InstallJournal::InstallJournal() {
    file = OpenOrMake(Path());
    if (file == HFILE_ERROR) return;
    if (!DosLockRegion(file, 0, 1)) {
        _lclose(file);
        file = HFILE_ERROR;
        return;
    }
    Recover();
}

InstallJournal::~InstallJournal() {
    if (file == HFILE_ERROR) return;
    DosUnlockRegion(file, 0, 1);
    _lclose(file);
}

void InstallJournal::Recover() {
    std::string text = ReadAll(file);
    if (text.empty()) return;
    InstallRecord record;
    // An install is complete while WIN.INI holds its entry, a removal is
    // complete once WIN.INI no longer does.
    if (DecodeInstallRecord(text, record) && !Completed(record)) {
        if (record.kind == InstallRecord::Kind::Remove)
            FinishRemoval(record);
        else
            Undo(record);
    }
    Rewrite(file, std::string());
}

void InstallJournal::Expect(LPCSTR newKey, LPCSTR newValue) {
    key = newKey;
    value = newValue;
}

bool InstallJournal::Begin(const std::vector<std::string>& files) {
    if (!Held()) return false;
    if (files.empty()) return true;  // nothing will be made that could be left
    std::string text;
    return EncodeInstallRecord(InstallRecord{key, value, files}, text) && Rewrite(file, text);
}

bool InstallJournal::BeginRemoval(const std::vector<std::string>& files) {
    if (!Held()) return false;
    if (files.empty()) return true;  // the entry's removal alone is atomic
    std::string text;
    return EncodeInstallRecord(InstallRecord{key, value, files, InstallRecord::Kind::Remove}, text) &&
           Rewrite(file, text);
}

bool InstallJournal::Finish() { return Held() && Rewrite(file, std::string()); }

void InstallJournal::RecoverAtStart() {
    // No record yet, nothing to undo: the start makes none; the first install does.
    if (!DosPathExists(Path().c_str())) return;
    InstallJournal journal;
}
