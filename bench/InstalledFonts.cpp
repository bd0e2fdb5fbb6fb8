// Makes a system drive with many installed fonts, as a user who installed
// them one by one has it: for each listed font a .FOT resource in the System
// directory naming the font where it lies, and its WIN.INI "fonts" entry,
// key and value as an install writes them. WIN.INI is written once at the
// end (one profile write per font would flush the file a thousand times).
// The drive is the one XDG_DATA_HOME gives. Where the list holds fewer
// fonts of distinct names than wanted, it is gone through again, each font
// now registered under its name and the round ("Name 2 (TrueType)").
//
//   installed_fonts LIST N   LIST: one host path of a .ttf per line, at least N
//                            with a full name; N: fonts to install
#include "fonts/FontRegistration.h"
#include "fonts/ReadFontNames.h"

#include <platform_ext.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: installed_fonts LIST N\n");
        return 2;
    }
    const int wanted = std::atoi(argv[2]);
    char system[256] = "";
    GetSystemDirectory(system, sizeof system);
    std::set<std::string> keys;
    std::string section = "[fonts]\r\n";
    int made = 0;
    for (int round = 1, before = -1; made < wanted && made > before; ++round) {
        before = made;
        std::ifstream in(argv[1]);
        for (std::string line; made < wanted && std::getline(in, line);) {
            std::string dos;
            char name[256];
            if (line.empty() || !platform::HostToDosPath(line, dos, true)) continue;
            if (ReadFontNames(dos.c_str(), name, nullptr) == 0) continue;
            if (round > 1) std::snprintf(name + std::strlen(name), sizeof name - std::strlen(name), " %d", round);
            char key[FontRegistrationBytes];
            FontRegistrationKey(name, key);
            if (!keys.insert(key).second) continue;  // one font of each name, as installs keep it
            char resource[FontRegistrationBytes];
            std::snprintf(resource, sizeof resource, "%s\\GI%06d.FOT", system, made);
            if (!CreateScalableFontResource(0, resource, dos.c_str(), "")) {
                std::fprintf(stderr, "installed_fonts: no resource for %s\n", line.c_str());
                continue;
            }
            section += std::string(key) + "=" + FontRegistrationValue(resource) + "\r\n";
            ++made;
        }
    }
    if (made < wanted) {
        std::fprintf(stderr, "installed_fonts: %d fonts of %d\n", made, wanted);
        return 1;
    }
    char windows[256] = "";
    GetWindowsDirectory(windows, sizeof windows);
    std::string host;
    if (!platform::DosToHostPath(std::string(windows) + "\\WIN.INI", host)) return 1;
    std::ofstream(host, std::ios::binary) << section;
    std::printf("%d fonts installed, WIN.INI %zu bytes\n", made, section.size());
    return section.size() <= 64 * 1024 ? 0 : 1;
}
