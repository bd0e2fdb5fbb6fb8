#include "tests/helpers/MissingTool.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace testhelp {

bool MissingToolsFail() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

std::string MissingFromLog(const std::string& logPath) {
    std::ifstream log(logPath);
    std::string line;
    while (std::getline(log, line))
        if (line.rfind("missing ", 0) == 0) return line.substr(8);
    return "a tool the script needs (see " + logPath + ")";
}

}  // namespace testhelp
