// fontnames: prints the full name (and optionally the copyright notice) that
// the font services read from each TrueType file given by host path.
//
//   fontnames [--copyright] FILE...
//
// One line per file: the path as given, a tab, the full name, and with
// --copyright a tab and the copyright notice. Bytes below 32, DEL and the C1
// bytes (0x7F to 0x9F, which a terminal may take as controls) and the
// backslash are written as \xHH; all other bytes as they are (Latin-1).
// A file without a name prints an empty name and is no error. A file that
// cannot be named in DOS or opened prints an empty name and a message on
// stderr, and makes the exit status 1. Exit 0 when every file was examined,
// 2 for bad usage. Folders are listed once (the tool reads what exists when
// it starts), so no folder is watched for changes.
#include "fonts/ReadFontNames.h"

#include <platform_ext.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int ExitExamined = 0, ExitNotExamined = 1, ExitUsage = 2;
constexpr char Usage[] = "usage: fontnames [--copyright] FILE...\n";

// Bytes written as \xHH: below 32, DEL and C1, and the backslash.
constexpr bool Escaped(unsigned char c) { return c < 32 || (c >= 0x7F && c <= 0x9F) || c == '\\'; }

struct EscapeTable {
    bool escaped[256] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 256; ++c) escaped[c] = Escaped(static_cast<unsigned char>(c));
    }
};
constexpr EscapeTable kEscape;

// Runs of plain bytes are appended whole, not a byte at a time: a corpus of
// a thousand paths is nearly all plain text.
void AppendEscaped(std::string& out, const char* text) {
    static const char hex[] = "0123456789ABCDEF";
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char* run = p;
        while (!kEscape.escaped[*p]) ++p;  // the NUL ends a run too
        out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (!*p) break;
        const char escape[4] = {'\\', 'x', hex[*p >> 4], hex[*p & 15]};
        out.append(escape, sizeof escape);
        ++p;
    }
}

struct Options {
    bool copyright = false;
    std::vector<const char*> files;
};

// False for an unknown option or no files.
bool ParseArgs(int argc, char** argv, Options& options) {
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (optionsEnd || arg[0] != '-' || arg[1] == '\0') {
            options.files.push_back(arg);
        } else if (std::strcmp(arg, "--") == 0) {
            optionsEnd = true;
        } else if (std::strcmp(arg, "--copyright") == 0) {
            options.copyright = true;
        } else {
            std::fprintf(stderr, "fontnames: unknown option '%s'\n", arg);
            return false;
        }
    }
    return !options.files.empty();
}

// Why a file yielding no name was not examined, or null when it was (it opens
// but holds no name). Asked only after the reader found nothing, so a named
// font costs a single open.
const char* OpenProblem(const std::string& dos) {
    HFILE file = _lopen(dos.c_str(), OF_READ);
    if (file == HFILE_ERROR) return "cannot be opened";
    _lclose(file);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }
    platform::KeepFolderListings();
    int status = ExitExamined;
    std::string out, hostPath, dos;  // reused from file to file
    for (const char* host : options.files) {
        char fullName[FontNameMaxBytes], copyright[FontNameMaxBytes];
        fullName[0] = copyright[0] = '\0';
        const char* problem = nullptr;
        hostPath.assign(host);
        if (!platform::HostToDosPath(hostPath, dos, /*mapDeep=*/true)) {
            problem = "has no DOS path";
        } else if (ReadFontNames(dos.c_str(), fullName, options.copyright ? copyright : nullptr) == 0 &&
                   copyright[0] == '\0') {
            problem = OpenProblem(dos);
        }
        if (problem) {
            std::fprintf(stderr, "fontnames: %s: %s\n", host, problem);
            status = ExitNotExamined;
        }
        AppendEscaped(out, host);
        out += '\t';
        AppendEscaped(out, fullName);
        if (options.copyright) {
            out += '\t';
            AppendEscaped(out, copyright);
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? status : ExitNotExamined;
}
