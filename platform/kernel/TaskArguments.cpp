// The task's host arguments as Windows hands a program its command line: one
// DOS path, reached through the drive map the way the start folder is.
#include <platform_ext.h>

#include <cstring>

#include <sys/stat.h>

namespace platform {
namespace {

constexpr int kPrinted = 0, kRefused = 2;

TaskArguments Printed(std::string text) {
    TaskArguments result;
    result.exitStatus = kPrinted;
    result.out = std::move(text);
    return result;
}

TaskArguments Refused(const std::string& program, const std::string& why) {
    TaskArguments result;
    result.exitStatus = kRefused;
    result.err = program + ": " + why + "\n";
    return result;
}

// What a host path names, as the program could be handed it: a message when
// it is nothing the program can open.
const char* Unusable(const std::string& host) {
    struct stat info;
    if (stat(host.c_str(), &info) != 0) return "no such file or folder";
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return "not a file or a folder";
    return nullptr;
}

}  // namespace

TaskArguments ReadTaskArguments(int argc, const char* const* argv, const std::string& usage,
                                const std::string& version, bool takesPath) {
    std::string program = argc > 0 && argv[0] ? argv[0] : "glyvant";
    program = program.substr(program.rfind('/') + 1);
    std::string path;
    bool havePath = false, optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!optionsEnd && std::strcmp(arg, "--help") == 0) return Printed(usage);
        if (!optionsEnd && std::strcmp(arg, "--version") == 0) return Printed(version);
        if (!optionsEnd && std::strcmp(arg, "--") == 0) {
            optionsEnd = true;
        } else if (!optionsEnd && arg[0] == '-' && arg[1] != '\0') {
            return Refused(program, std::string("unknown option '") + arg + "' (see " + program + " --help)");
        } else if (!takesPath) {
            return Refused(program, std::string("takes no file or folder (see ") + program + " --help)");
        } else if (havePath) {
            return Refused(program, "one font file or folder only (see " + program + " --help)");
        } else {
            path = arg;
            havePath = true;
        }
    }
    TaskArguments result;
    if (!havePath) return result;
    if (const char* why = Unusable(path)) return Refused(program, path + ": " + why);
    if (!HostToDosPath(path, result.commandLine, /*mapDeep=*/true) || result.commandLine.size() > 127)
        return Refused(program, path + ": lies on no DOS drive (map one to a folder that holds it)");
    return result;
}

}  // namespace platform
