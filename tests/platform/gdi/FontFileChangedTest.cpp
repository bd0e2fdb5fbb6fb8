// A font file changed in place by another program while a face drawn from it
// is open: FreeType reads the file through the descriptor the platform
// opened, at the size it had then, so a file cut short gives failed reads
// (glyphs not yet read draw nothing), one grown is read no further,
// and neither crashes nor stalls; a font realized afterwards reads the file
// as it is now.
#include "FontResourceFixture.h"

#include <functional>
#include <ostream>

#include <fcntl.h>
#include <unistd.h>

using gditest::FontResourceTest;

namespace {

constexpr char kFot[] = "C:\\TMP\\SANS.FOT";
constexpr char kTtf[] = "C:\\FONTS\\SANS.TTF";

// Whether the glyphs first drawn after the change have ink.
enum class NewGlyphs { Drawn, NotDrawn, EitherWay };

struct ChangeCase {
    const char* what;
    // Changes the file at path in place (the same inode, as the open face has it).
    std::function<void(const std::string& path)> change;
    NewGlyphs after;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.what; }

off_t SizeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

void Overwrite(const std::string& path, off_t at, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
    close(fd);
}

const ChangeCase kChanges[] = {
    {"left alone", [](const std::string&) {}, NewGlyphs::Drawn},
    {"cut to nothing", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 0), 0); },
     NewGlyphs::NotDrawn},
    {"cut in half", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), SizeOf(path) / 2), 0); },
     NewGlyphs::EitherWay},
    {"cut to its first 4 KB", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 4096), 0); },
     NewGlyphs::NotDrawn},
    {"overwritten with zeros",
     [](const std::string& path) { Overwrite(path, 0, std::string(static_cast<size_t>(SizeOf(path)), '\0')); },
     NewGlyphs::NotDrawn},
    {"grown with garbage",
     [](const std::string& path) { Overwrite(path, SizeOf(path), std::string(1 << 20, '\xA5')); },
     NewGlyphs::Drawn},
};

class FontFileChangedTest : public FontResourceTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FontFileChangedTest, UnderAnOpenFaceGivesAClearOutcome) {
    const ChangeCase& c = GetParam();
    ASSERT_TRUE(CreateScalableFontResource(0, kFot, kTtf, ""));
    ASSERT_EQ(AddFontResource(kFot), 1);
    HFONT font = Use("DejaVu Sans", -20);
    ASSERT_TRUE(TextOut(dc, 4, 4, "Ha", 2));
    ASSERT_GT(Ink(0, 0, 240, 40), 0);

    c.change(C("fonts/sans.ttf"));
    // Glyphs the face has not loaded yet, far from those it has in the file
    // (the last parts read stay: glyphs beside those drawn may come from them).
    TextOut(dc, 4, 60, "\xC6\xDE\xFE", 3);
    int ink = Ink(0, 50, 240, 120);
    if (c.after == NewGlyphs::Drawn) {
        EXPECT_GT(ink, 0);
    } else if (c.after == NewGlyphs::NotDrawn) {
        EXPECT_EQ(ink, 0);
    }
    // The other readers of the face answer too, whatever they answer.
    Width("qwk");
    unsigned char head[64];
    GetFontData(dc, 0, 0, head, sizeof head);
    GLYPHMETRICS metrics{};
    MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GetGlyphOutline(dc, 'm', GGO_METRICS, &metrics, 0, nullptr, &identity);
    Drop(font);

    // Realized anew, at another size: the file as it is now.
    font = Use("DejaVu Sans", -30);
    TextOut(dc, 4, 4, "Hamburg", 7);
    Drop(font);
    EXPECT_TRUE(RemoveFontResource(kFot));
}

INSTANTIATE_TEST_SUITE_P(Changes, FontFileChangedTest, ::testing::ValuesIn(kChanges));

}  // namespace
