/* The floor for the whole fontnames process: the same lines for the same files
   (without --copyright), read with open, one pread of the header and table
   directory, one pread of the name table and close, written with one write. */
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static unsigned be16(const uint8_t* p) { return (unsigned)p[0] << 8 | p[1]; }
static uint32_t be32(const uint8_t* p) { return (uint32_t)be16(p) << 16 | be16(p + 2); }

static char* out;
static size_t used, cap;

/* Appends n bytes escaped, with room for one more byte after them. */
static void put(const char* s, size_t n) {
    static const char hex[] = "0123456789ABCDEF";
    if (used + 4 * n + 2 > cap) {
        cap = 2 * cap + 4 * n + 4096;
        out = realloc(out, cap);
        if (!out) exit(1);
    }
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = (unsigned char)s[i];
        if (c < 32 || (c >= 0x7F && c <= 0x9F) || c == '\\') {
            out[used++] = '\\', out[used++] = 'x', out[used++] = hex[c >> 4], out[used++] = hex[c & 15];
        } else {
            out[used++] = (char)c;
        }
    }
}

/* The last Microsoft / 0x0409 / ID 4 record's low bytes, cut at 128 units and
   the first NUL; "" when the file has none or cannot be read. */
static size_t full_name(const char* path, char* name) {
    static uint8_t* table;
    static uint32_t table_cap;
    uint8_t dir[12 + 16 * 40];
    size_t n = 0;
    int fd = open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return 0;
    ssize_t got = pread(fd, dir, sizeof dir, 0);
    unsigned tables = got >= 12 ? be16(dir + 4) : 0;
    for (unsigned i = 0; i < tables && i < 40 && 12 + 16 * (i + 1) <= (size_t)got; ++i) {
        const uint8_t* e = dir + 12 + 16 * i;
        if (memcmp(e, "name", 4) != 0) continue;
        uint32_t offset = be32(e + 8), length = be32(e + 12);
        if (length < 6 || length > (1u << 20)) break;
        if (length > table_cap && !(table = realloc(table, table_cap = length))) exit(1);
        if (pread(fd, table, length, offset) != (ssize_t)length) break;
        uint32_t count = be16(table + 2), storage = be16(table + 4);
        if (count > (length - 6) / 12) count = (length - 6) / 12;
        for (uint32_t r = 0; r < count; ++r) {
            const uint8_t* rec = table + 6 + 12 * r;
            if (be16(rec) != 3 || be16(rec + 4) != 0x0409 || be16(rec + 6) != 4) continue;
            uint32_t len = be16(rec + 8), start = storage + be16(rec + 10);
            if (start < 6 + 12 * count || start > length || len > length - start) continue;
            if (len > 256) len = 256;
            for (n = 0; 2 * n + 1 < len && table[start + 2 * n + 1]; ++n) name[n] = (char)table[start + 2 * n + 1];
        }
        break;
    }
    close(fd);
    return n;
}

int main(int argc, char** argv) {
    char name[128];
    for (int i = 1; i < argc; ++i) {
        put(argv[i], strlen(argv[i]));
        out[used++] = '\t';
        put(name, full_name(argv[i], name));
        out[used++] = '\n';
    }
    for (size_t done = 0; done < used;) {
        ssize_t w = write(1, out + done, used - done);
        if (w <= 0) return 1;
        done += (size_t)w;
    }
    return 0;
}
