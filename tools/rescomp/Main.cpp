// rescomp: the resource compiler; see CompilerDriver.h.
#include "tools/rescomp/CompilerDriver.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return rescomp::RunCompiler(args, std::cerr);
}
