#include "tests/support/StreamFixture.h"

#include <algorithm>

namespace supporttest {

std::string Pattern(size_t count, unsigned seed) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = char((i * 7 + i / 256 * 13 + seed * 31) & 0xFF);
    return bytes;
}

void MakeDosFile(const char* path, const std::string& bytes) {
    HFILE file = _lcreat(path, 0);
    ASSERT_NE(file, HFILE_ERROR) << path;
    for (size_t done = 0; done < bytes.size();) {
        UINT piece = UINT(std::min<size_t>(bytes.size() - done, 32768));
        ASSERT_EQ(_lwrite(file, bytes.data() + done, piece), piece);
        done += piece;
    }
    _lclose(file);
}

std::string ReadDosFile(const char* path) {
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return "<missing>";
    std::string bytes;
    char piece[4096];
    for (;;) {
        UINT done = _lread(file, piece, sizeof piece);
        if (done == UINT(HFILE_ERROR) || done == 0) break;
        bytes.append(piece, done);
    }
    _lclose(file);
    return bytes;
}

Calls DeviceCalls() {
    Calls calls;
    for (const platform::TraceEntry& entry : platform::Trace()) {
        const std::string& name = entry.call;
        const std::vector<long>& args = entry.args;
        // The last arguments are the ones a stream decides: count, offset
        // and origin, the open mode.
        if ((name == "_lread" || name == "_lwrite" || name == "_lopen") && !args.empty())
            calls.push_back(name + " " + std::to_string(args.back()));
        else if (name == "_llseek" && args.size() >= 2)
            calls.push_back(name + " " + std::to_string(args[args.size() - 2]) + " " +
                            std::to_string(args.back()));
        else if (name == "_lcreat" || name == "_lclose")
            calls.push_back(name);
    }
    return calls;
}

}  // namespace supporttest
