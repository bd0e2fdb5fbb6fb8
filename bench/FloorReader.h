// The floor for the name benchmark: the least a reader of a TrueType full
// name can do on the host, with open, two preads and close. It takes the same
// record as the font services' reader (Microsoft platform, language 0x0409,
// name ID 4, the last such record, cut at 128 characters, low bytes).
#ifndef GLYVANT_BENCH_FLOOR_READER_H
#define GLYVANT_BENCH_FLOOR_READER_H

#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace floorreader {

inline uint32_t Be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
inline uint32_t Be32(const uint8_t* p) { return Be16(p) << 16 | Be16(p + 2); }

// The full name, or "" when the file has none or cannot be read.
inline std::string ReadFullName(const char* hostPath) {
    int fd = open(hostPath, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return "";
    std::string name;
    uint8_t dir[12 + 16 * 40];
    ssize_t got = pread(fd, dir, sizeof dir, 0);
    uint32_t tables = got >= 12 ? Be16(dir + 4) : 0;
    for (uint32_t i = 0; i < tables && i < 40 && 12 + 16 * (i + 1) <= uint32_t(got); ++i) {
        const uint8_t* e = dir + 12 + 16 * i;
        if (e[0] != 'n' || e[1] != 'a' || e[2] != 'm' || e[3] != 'e') continue;
        uint32_t offset = Be32(e + 8), length = Be32(e + 12);
        if (length < 6 || length > (1u << 20)) break;
        std::vector<uint8_t> t(length);
        if (pread(fd, t.data(), length, offset) != ssize_t(length)) break;
        uint32_t count = Be16(&t[2]), storage = Be16(&t[4]);
        if (count > (length - 6) / 12) count = (length - 6) / 12;
        for (uint32_t r = 0; r < count; ++r) {
            const uint8_t* rec = &t[6 + 12 * r];
            if (Be16(rec) != 3 || Be16(rec + 4) != 0x0409 || Be16(rec + 6) != 4) continue;
            uint32_t len = Be16(rec + 8), start = storage + Be16(rec + 10);
            if (start < 6 + 12 * count || start > length || len > length - start) continue;
            if (len > 256) len = 256;
            name.clear();
            for (uint32_t k = 0; k + 1 < len; k += 2) {
                char c = char(t[start + k + 1]);
                if (c == '\0') break;
                name += c;
            }
        }
        break;
    }
    close(fd);
    return name;
}

}  // namespace floorreader

#endif
