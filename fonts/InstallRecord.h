// An install's or a removal's record as the journal keeps it on disk: the
// WIN.INI entry whose presence completes the install (or whose absence
// completes the removal) and the files it is about to make (or delete). The text is whole
// only with its last line, which carries a checksum of every byte before it:
// a record cut short by a kill or damaged holds nothing, and since nothing is
// made before the record reached the disk whole, nothing is to be undone.
#ifndef GLYVANT_FONTS_INSTALL_RECORD_H
#define GLYVANT_FONTS_INSTALL_RECORD_H

#include <string>
#include <vector>

struct InstallRecord {
    enum class Kind { Install, Remove };

    std::string key;                 // WIN.INI "fonts" key
    std::string value;               // its value while the font is installed
    std::vector<std::string> files;  // DOS paths, in the order they are made or deleted
    Kind kind = Kind::Install;
};

// Largest record the journal reads.
constexpr size_t InstallRecordMaxBytes = 4096;

// False when a text holds a line break or a NUL, or the record would be too large.
bool EncodeInstallRecord(const InstallRecord& record, std::string& text);
// False for an empty, cut, damaged or foreign text, or one whose fields hold
// a lone CR or LF or a NUL; record is then empty.
bool DecodeInstallRecord(const std::string& text, InstallRecord& record);

#endif
