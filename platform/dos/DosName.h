// DOS 8.3 names: checking a name the program gives, and the name or alias
// under which a host entry appears in the DOS view.
#ifndef GLYVANT_PLATFORM_DOS_NAME_H
#define GLYVANT_PLATFORM_DOS_NAME_H

#include <string>
#include <string_view>

namespace platform::dos {

// True for a character DOS accepts in a file name. Only ASCII is accepted:
// host names are UTF-8 bytes, and keeping 8.3 names ASCII means every DOS
// name maps back to exactly one host name.
bool IsDosNameChar(char c);

// Checks one path component against the 8.3 rules (1 to 8 name characters,
// optionally a dot and 1 to 3 extension characters) and gives it in upper
// case. False for anything else, "." and ".." included.
bool ToDosName(std::string_view component, std::string& upper);
// The same into a buffer of 12 bytes, returning the name's length: 0 when the
// component is no 8.3 name.
constexpr size_t kDosNameMax = 12;
size_t ToDosName(std::string_view component, char* upper);
// True for a name as the DOS view writes one: a valid 8.3 name, upper case.
bool IsDosName(std::string_view name);

// The alias stem and extension of a host name that is not a usable 8.3 name:
// leading dots are dropped, the last dot splits, and only valid characters
// are kept (upper case), the stem cut to 6 and the extension to 3.
void AliasParts(std::string_view hostName, std::string& stem, std::string& ext);

// "STEM~N.EXT", the stem shortened so that the name part stays within 8.
std::string AliasName(const std::string& stem, const std::string& ext, int n);

}  // namespace platform::dos

#endif
