#include "tests/helpers/EndToEndScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testhelp {
namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

fs::path BinDir() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

std::string ScriptRun::Tail() const {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

ScriptRun RunEndToEndScript(const std::string& script, const std::vector<std::string>& args,
                            const std::string& name, int timeoutSeconds) {
    ScriptRun run;
    run.out = BinDir().parent_path() / ("e2e-" + name);
    run.log = run.out.string() + ".log";
    std::error_code error;
    fs::remove_all(run.out, error);
    fs::create_directories(run.out, error);
    std::string command = "env -u GLYVANT_HOST LSAN_OPTIONS=suppressions=" +
                          Quoted((SourceRoot() / "tools/lsan.supp").string()) + " timeout " +
                          std::to_string(timeoutSeconds) + " sh " + Quoted((SourceRoot() / script).string());
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " " + Quoted(run.out.string()) + " > " + Quoted(run.log.string()) + " 2>&1";
    int status = std::system(command.c_str());
    run.code = (status >> 8) & 0xFF;
    return run;
}

}  // namespace testhelp
