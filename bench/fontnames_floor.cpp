// The floor for the whole fontnames process: the same lines for the same
// files (without --copyright), read with plain open, pread and close.
#include "bench/FloorReader.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    auto append = [&](const std::string& text) {
        for (unsigned char c : text) {
            if (c < 32 || c == '\\') {
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += char(c);
            }
        }
    };
    for (int i = 1; i < argc; ++i) {
        append(argv[i]);
        out += '\t';
        append(floorreader::ReadFullName(argv[i]));
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
