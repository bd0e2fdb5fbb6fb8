#include "tests/helpers/StepList.h"

#include <platform_ext.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempMachine.h"

namespace testhelp {

std::vector<std::string> StepsOf(const std::function<int()>& action, const std::string& listFile) {
    std::remove(listFile.c_str());
    ChildEnd end = RunChild([&] {
        setenv("GLYVANT_KILL_STEPS", listFile.c_str(), 1);
        platform::ResetMachine();  // the variable is read again
        return action();
    });
    EXPECT_FALSE(end.hung);
    EXPECT_EQ(end.exitCode, 0);
    std::vector<std::string> steps;
    std::istringstream lines(ReadHostFile(listFile));
    for (std::string line; std::getline(lines, line);) steps.push_back(line.substr(line.find(' ') + 1));
    return steps;
}

}  // namespace testhelp
