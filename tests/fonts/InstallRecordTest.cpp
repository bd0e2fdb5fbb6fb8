#include "fonts/InstallRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const InstallRecord Serif{"DejaVu Serif (TrueType)", "C:\\FONTS\\SERIF.FOT",
                          {"C:\\FONTS\\SERIF.TTF", "C:\\FONTS\\SERIF.FOT"}};

// The record as the journal holds it: CRLF lines, the last one a checksum
// (FNV-1a, hex) of every byte before it.
const std::string SerifText =
    "GLYVANT INSTALL 1\r\n"
    "key=DejaVu Serif (TrueType)\r\n"
    "value=C:\\FONTS\\SERIF.FOT\r\n"
    "file=C:\\FONTS\\SERIF.TTF\r\n"
    "file=C:\\FONTS\\SERIF.FOT\r\n"
    "end 70ABCB0A\r\n";

std::string Encoded(const InstallRecord& record) {
    std::string text;
    EXPECT_TRUE(EncodeInstallRecord(record, text));
    return text;
}

TEST(InstallRecordTest, WritesAndReadsBack) {
    EXPECT_EQ(Encoded(Serif), SerifText);
    InstallRecord read;
    ASSERT_TRUE(DecodeInstallRecord(SerifText, read));
    EXPECT_EQ(read.key, Serif.key);
    EXPECT_EQ(read.value, Serif.value);
    EXPECT_EQ(read.files, Serif.files);
    EXPECT_EQ(read.kind, InstallRecord::Kind::Install);
}

// A removal's record differs by its heading alone, so that no install's
// record is ever read as a removal.
TEST(InstallRecordTest, ARemovalIsKnownByItsHeading) {
    InstallRecord removal = Serif;
    removal.kind = InstallRecord::Kind::Remove;
    const std::string text = Encoded(removal);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "GLYVANT REMOVE 1");
    EXPECT_EQ(text.substr(text.find("\r\n"), text.rfind("end ") - text.find("\r\n")),
              SerifText.substr(SerifText.find("\r\n"), SerifText.rfind("end ") - SerifText.find("\r\n")));
    InstallRecord read;
    ASSERT_TRUE(DecodeInstallRecord(text, read));
    EXPECT_EQ(read.kind, InstallRecord::Kind::Remove);
    EXPECT_EQ(read.files, Serif.files);
    std::string heading = text;
    heading.replace(0, 16, "GLYVANT INSTALL ");
    EXPECT_FALSE(DecodeInstallRecord(heading, read)) << "the checksum covers the heading";
}

// A record cut short anywhere holds nothing: a kill while it was written
// leaves no file named by part of a path.
TEST(InstallRecordTest, ARecordCutShortHoldsNothing) {
    for (size_t length = 0; length < SerifText.size(); ++length) {
        InstallRecord read;
        EXPECT_FALSE(DecodeInstallRecord(SerifText.substr(0, length), read)) << length;
        EXPECT_TRUE(read.files.empty()) << length;
    }
}

TEST(InstallRecordTest, DamagedOrForeignRecordsHoldNothing) {
    auto changed = [](size_t at, char to) {
        std::string text = SerifText;
        text[at] = to;
        return text;
    };
    struct Case { const char* name; std::string text; };
    const Case cases[] = {
        {"a byte of a path changed", changed(SerifText.find("SERIF.TTF"), 'X')},
        {"the checksum changed", changed(SerifText.size() - 3, '1')},
        {"bytes after the end", SerifText + "file=C:\\X.FOT\r\n"},
        {"another heading", "GLYVANT INSTALL 2" + SerifText.substr(17)},
        {"LF line ends", "GLYVANT INSTALL 1\nkey=a\nvalue=b\nend 00000000\n"},
        {"too large", SerifText + std::string(InstallRecordMaxBytes, ' ')},
        {"an end line alone", "end 811C9DC5\r\n"},
        // Whole, with the right checksum, yet a field holds what no field may.
        {"a lone LF in the key",
         "GLYVANT INSTALL 1\r\nkey=A\nB\r\nvalue=C:\\X.FOT\r\nend 36F44EF8\r\n"},
        {"a lone CR in the value",
         "GLYVANT INSTALL 1\r\nkey=A\r\nvalue=C:\\X.FOT\rfile=C:\\Y.TTF\r\nend EADDAADA\r\n"},
        {"a NUL in a file",
         std::string("GLYVANT INSTALL 1\r\nkey=A\r\nvalue=C:\\X.FOT\r\nfile=C:\\X.FOT\0\\..\\WIN.INI\r\n"
                     "end DF15630A\r\n", 83)},
    };
    for (const Case& c : cases) {
        InstallRecord read;
        EXPECT_FALSE(DecodeInstallRecord(c.text, read)) << c.name;
        EXPECT_TRUE(read.files.empty()) << c.name;
    }
}

TEST(InstallRecordTest, TextsThatCannotBeReadBackAreNotWritten) {
    struct Case { const char* name; InstallRecord record; };
    const Case cases[] = {
        {"a line break in the key", {"A\r\nfile=C:\\X.FOT", "B", {}}},
        {"a line break in a file", {"A", "B", {"C:\\X.FOT\nfile=C:\\Y.FOT"}}},
        {"an empty value", {"A", "", {}}},
        {"an empty file", {"A", "B", {""}}},
        {"a NUL in a file", {"A", "B", {std::string("C:\\X.FOT\0", 9)}}},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_FALSE(EncodeInstallRecord(c.record, text)) << c.name;
    }
}

}  // namespace
