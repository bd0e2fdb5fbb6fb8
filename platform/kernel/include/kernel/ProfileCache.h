// The parsed documents of the profiles read last, so that a program reading
// WIN.INI key by key parses it once per change, not once per key. Other
// processes write the same files, so every use checks the file first: a
// document is reused only while the file has the stamp it was read with.
#ifndef GLYVANT_PLATFORM_KERNEL_PROFILE_CACHE_H
#define GLYVANT_PLATFORM_KERNEL_PROFILE_CACHE_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernel/IniDocument.h"
#include "kernel/ProfileFile.h"

namespace platform::kernel {

// The document of the profile at host (a missing file gives an empty one)
// and how its read went; null unless read is Ok or Missing. The file's stamp
// (device, inode, size, modification and change times to the nanosecond) is
// taken from the descriptor the bytes are read from, and a file whose times
// are not yet older than the clock at its read is read again at the next
// call (a write in the same clock tick could keep every field of the stamp),
// its document reused when the bytes are the same.
std::shared_ptr<const IniDocument> ProfileDocument(const std::string& host, ProfileRead& read);

// The document ProfileDocument would give without reading the file: the one
// kept for host when one stat shows the file is as it was read; null when
// none is kept or the file must be read to know.
std::shared_ptr<const IniDocument> ConfirmedProfileDocument(const std::string& host);

// This process replaced the file at host with bytes, doc's text: the next
// read reads the file again and, finding these bytes, takes doc unparsed.
void KeepWrittenProfile(const std::string& host, const std::string& bytes, IniDocument doc);

// The keys of a section of the profile a DOS name locates (a bare name lies
// in the Windows directory), each with its value as GetPrivateProfileString
// gives it, from one look at the file; none when it cannot be read.
std::vector<std::pair<std::string, std::string>> ProfileEntries(const std::string& file, const std::string& section);

// Forgets every document (ResetMachine).
void ForgetProfiles();

}  // namespace platform::kernel

#endif
