// fontnames: prints the full name (and optionally the copyright notice) that
// the font services read from each TrueType file given by host path.
//
//   fontnames [--copyright] FILE...     fontnames --help | --version
//
// One line per file: the path as given, a tab, the full name, and with
// --copyright a tab and the copyright notice. Bytes below 32, DEL and the C1
// bytes (0x7F to 0x9F, which a terminal may take as controls) and the
// backslash are written as \xHH; all other bytes as they are (Latin-1).
// A file without a name prints an empty name and is no error. A file that
// cannot be named in DOS or opened prints an empty name and a message on
// stderr, and makes the exit status 1. Exit 0 when every file was examined,
// 2 for bad usage. Folders are listed once (the tool reads what exists when
// it starts), so no folder is watched for changes; reading makes no folder
// (neither Glyvant's system drive nor the user's font folder).
#include "fonts/ReadFontNames.h"

#include <platform_ext.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ExitExamined = 0, ExitNotExamined = 1, ExitUsage = 2;
constexpr char Usage[] = "usage: fontnames [--copyright] FILE...\n";
constexpr char Help[] =
    "Usage: fontnames [--copyright] [--] FILE...\n"
    "Print the full name of each TrueType font file, as Glyvant reads it:\n"
    "the path, a tab and the name, one line a file.\n"
    "\n"
    "  --copyright  also print a tab and the font's copyright notice\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n";
#ifndef GLYVANT_VERSION
#define GLYVANT_VERSION "(development)"
#endif
constexpr char Version[] = "fontnames " GLYVANT_VERSION "\n";

// Bytes written as \xHH: below 32, DEL and C1, and the backslash.
constexpr bool Escaped(unsigned char c) { return c < 32 || (c >= 0x7F && c <= 0x9F) || c == '\\'; }

struct EscapeTable {
    bool escaped[256] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 256; ++c) escaped[c] = Escaped(static_cast<unsigned char>(c));
    }
};
constexpr EscapeTable kEscape;

// Whether any of the eight bytes of word is escaped, or is the NUL: bytes
// below 32 or from 0x7F on (C1 and Latin-1 alike, the latter looked at one by
// one), and the backslash.
constexpr bool AnyEscaped(uint64_t word) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    auto hasZero = [](uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    bool below32 = ((word - ones * 0x20) & ~word & highs) != 0;
    return below32 || (word & highs) != 0 || hasZero(word ^ (ones * 0x5C)) || hasZero(word ^ (ones * 0x7F));
}

// Writes text escaped at out (four bytes at most for each of text's) and
// returns the end of what it wrote. Runs of plain bytes are copied whole,
// eight bytes looked at at a time: a corpus of a thousand paths is nearly all
// plain text.
char* PutEscaped(char* out, const char* text, size_t size) {
    static const char hex[] = "0123456789ABCDEF";
    const char* end = text + size;
    for (const char* p = text; p < end;) {
        const char* run = p;
        for (uint64_t word; end - p >= 8 && (std::memcpy(&word, p, 8), !AnyEscaped(word));) p += 8;
        while (p < end && !kEscape.escaped[static_cast<unsigned char>(*p)]) ++p;
        std::memcpy(out, run, static_cast<size_t>(p - run));
        out += p - run;
        if (p == end) break;
        unsigned char c = static_cast<unsigned char>(*p++);
        *out++ = '\\';
        *out++ = 'x';
        *out++ = hex[c >> 4];
        *out++ = hex[c & 15];
    }
    return out;
}

struct Options {
    bool copyright = false;
    const char* answer = nullptr;  // --help or --version: printed alone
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
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "--version") == 0) {
            options.answer = arg[2] == 'h' ? Help : Version;
            return true;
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
    if (options.answer) {
        std::fputs(options.answer, stdout);
        return std::fflush(stdout) == 0 ? ExitExamined : ExitNotExamined;
    }
    platform::KeepFolderListings();
    platform::MakeNoFolders();
    int status = ExitExamined;
    std::string hostPath, dos;  // reused from file to file
    // Room for every line escaped at its longest, written in place: a page
    // of it is touched only once a line reaches it.
    constexpr size_t nameRoom = 4 * (FontNameMaxBytes - 1);
    size_t room = 0;
    for (const char* host : options.files)
        room += 4 * std::strlen(host) + nameRoom * (options.copyright ? 2 : 1) + 3;
    std::unique_ptr<char[]> lines(new char[room]);
    char* out = lines.get();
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
        out = PutEscaped(out, host, hostPath.size());
        *out++ = '\t';
        out = PutEscaped(out, fullName, std::strlen(fullName));
        if (options.copyright) {
            *out++ = '\t';
            out = PutEscaped(out, copyright, std::strlen(copyright));
        }
        *out++ = '\n';
    }
    std::fwrite(lines.get(), 1, static_cast<size_t>(out - lines.get()), stdout);
    return std::fflush(stdout) == 0 ? status : ExitNotExamined;
}
