#include "tools/rescomp/CompilerDriver.h"

#include "tools/rescomp/CppEmitter.h"
#include "tools/rescomp/IncludedDefines.h"
#include "tools/rescomp/ModuleDefinitionParser.h"
#include "tools/rescomp/ScriptParser.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rescomp {

namespace {

const char kUsage[] = "usage: rescomp INPUT.rc [INPUT.def] -o OUT.cpp [--symbol NAME] [-I DIR]...\n";

struct Options {
    std::string script;
    std::string definition;
    std::string output;
    std::string symbol = "ProgramResources";
    std::vector<std::string> includeDirs;  // where the script's #include files are looked for
};

bool EndsWithDef(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".def";
}

bool IsIdentifier(const std::string& text) {
    if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return false;
    for (char c : text) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Empty string when the command line is good, otherwise the complaint.
std::string ParseArguments(const std::vector<std::string>& args, Options& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o" || arg == "--symbol" || arg == "-I") {
            if (i + 1 == args.size()) return arg + " needs a value";
            if (arg == "-I")
                options.includeDirs.push_back(args[++i]);
            else
                (arg == "-o" ? options.output : options.symbol) = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return "unknown option " + arg;
        } else {
            std::string& slot = EndsWithDef(arg) ? options.definition : options.script;
            if (!slot.empty()) return "more than one " + std::string(EndsWithDef(arg) ? "module definition" : "script");
            slot = arg;
        }
    }
    if (options.script.empty()) return "no resource script given";
    if (options.output.empty()) return "no output file given (-o)";
    if (!IsIdentifier(options.symbol)) return "--symbol needs a C++ identifier";
    return "";
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadFile(const std::string& path, std::string& text, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "rescomp: cannot read " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Writes beside the target and renames, so the output is either the old file
// or the whole new one.
bool WriteAtomically(const std::string& path, const std::string& text, std::ostream& err) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            err << "rescomp: cannot write " << temp << ": " << std::strerror(errno) << "\n";
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        err << "rescomp: cannot replace " << path << ": " << std::strerror(errno) << "\n";
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunCompiler(const std::vector<std::string>& args, std::ostream& err) {
    Options options;
    std::string complaint = ParseArguments(args, options);
    if (!complaint.empty()) {
        err << "rescomp: " << complaint << "\n" << kUsage;
        return 2;
    }
    std::string scriptText, definitionText;
    if (!ReadFile(options.script, scriptText, err)) return 1;
    if (!options.definition.empty() && !ReadFile(options.definition, definitionText, err)) return 1;

    Defines defines;
    std::string includeComplaint;
    if (!TakeIncludes(scriptText, options.script, options.includeDirs, defines, includeComplaint)) {
        err << includeComplaint << "\n";
        return 1;
    }
    Script script;
    ModuleDefinition definition;
    ScriptError error;
    bool ok = ParseScript(scriptText, options.script, script, error, defines) &&
              (options.definition.empty() ||
               ParseModuleDefinition(definitionText, options.definition, definition, error));
    if (!ok) {
        err << error.Format() << "\n";
        return 1;
    }
    std::string sources = BaseName(options.script);
    if (!options.definition.empty()) sources += " and " + BaseName(options.definition);
    return WriteAtomically(options.output, EmitCpp(script, definition, options.symbol, sources), err) ? 0 : 1;
}

}  // namespace rescomp
