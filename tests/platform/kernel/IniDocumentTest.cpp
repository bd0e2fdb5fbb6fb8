// The INI text model: lookups, listings, edits that keep the other lines,
// and input that is not well formed.
#include "kernel/IniDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::kernel::IniDocument;

// Puts INI text through parse, lookup, edit and serialise, mostly from tables of cases. This
// sample feeds the lookups and listings; it mixes line forms that count as keys with others that
// do not, and repeats both a key and a section. A lookup sees the first key of a name in the first
// section of that name, with case ignored. The edit cases compare the whole text afterwards, so a
// change to any other line fails. The malformed inputs must come back byte for byte and still take
// edits.
const char kSample[] =
    "; settings written by hand\r\n"
    "orphan=before any section\r\n"
    "[Glyvant Settings]\r\n"
    "X=10\r\n"
    "  Source = c:\\fonts  \r\n"
    "Text=\"  quoted, blanks kept  \"\r\n"
    "Single='one'\r\n"
    "Mixed=\"a'\r\n"
    "Inner=\"a\"b\"\r\n"
    "Lone=\"\r\n"
    "Empty=\r\n"
    "Equals=a=b\r\n"
    ";X=commented out\r\n"
    "no equals sign here\r\n"
    "x=duplicate, not seen\r\n"
    "\r\n"
    "[fonts]\r\n"
    "Serif (TrueType)=SERIF.FOT\r\n"
    "[ Spaced ]\r\n"
    "k=v\r\n"
    "[glyvant settings]\r\n"
    "Y=second section, not seen\r\n";

struct LookupCase {
    const char* what;
    const char* section;
    const char* key;
    // No value means that the key is not found; an empty string means that it is there with
    // nothing after the equals sign.
    std::optional<std::string> value;
};

// GoogleTest finds this through the type of its argument, so it must stay in the same namespace as
// LookupCase. It names a case in the output instead of dumping its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }

class IniLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, FindsTheFirstMatch) {
    const LookupCase& c = GetParam();
    IniDocument doc = IniDocument::Parse(kSample);
    EXPECT_EQ(doc.Get(c.section, c.key), c.value) << c.what;
}

// Quotes go only as one outer pair of the same kind: Inner is written \"a\"b\" and gives a\"b,
// while Mixed opens and closes with different quotes and Lone has just one, so both stay whole.
// Requested names are trimmed like those in the text, which is why \" Spaced \" finds the section.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniLookup,
    ::testing::Values(
        LookupCase{"plain", "Glyvant Settings", "X", "10"},
        LookupCase{"names ignore case", "GLYVANT settings", "x", "10"},
        LookupCase{"blanks around key and value", "Glyvant Settings", "source", "c:\\fonts"},
        LookupCase{"double quotes dropped, inner blanks kept", "Glyvant Settings", "Text",
                   "  quoted, blanks kept  "},
        LookupCase{"single quotes dropped", "Glyvant Settings", "Single", "one"},
        LookupCase{"quotes that do not pair stay", "Glyvant Settings", "Mixed", "\"a'"},
        LookupCase{"only the outer pair goes", "Glyvant Settings", "Inner", "a\"b"},
        LookupCase{"a lone quote stays", "Glyvant Settings", "Lone", "\""},
        LookupCase{"empty value is present", "Glyvant Settings", "Empty", ""},
        LookupCase{"the first '=' splits", "Glyvant Settings", "Equals", "a=b"},
        LookupCase{"comment is no key", "Glyvant Settings", ";X", std::nullopt},
        LookupCase{"line without '=' is no key", "Glyvant Settings", "no equals sign here",
                   std::nullopt},
        LookupCase{"key before any section", "", "orphan", std::nullopt},
        LookupCase{"absent key", "Glyvant Settings", "Size", std::nullopt},
        LookupCase{"absent section", "Nowhere", "X", std::nullopt},
        LookupCase{"duplicate section: first only", "Glyvant Settings", "Y", std::nullopt},
        LookupCase{"section after a blank line", "fonts", "serif (truetype)", "SERIF.FOT"},
        LookupCase{"blanks inside brackets", "Spaced", "k", "v"},
        LookupCase{"requested names are trimmed", " Spaced ", " k ", "v"}));

// The literals are split after \xDF because a hex escape takes every hex digit that follows, and
// the e would become part of it.
TEST(IniLookup, FoldsLatin1Letters) {
    // 0xE4 is a small a with diaeresis, 0xC4 its capital.
    IniDocument doc = IniDocument::Parse("[Gr\xFC\xDF" "e]\nK\xE4se=1\n");
    EXPECT_EQ(doc.Get("GR\xDC\xDF" "E", "K\xC4SE"), "1");
    // The division and multiplication signs are not a case pair.
    IniDocument signs = IniDocument::Parse("[\xF7]\nk=1\n");
    // 0xF7 and 0xD7 differ by 0x20, just as 0xE4 and 0xC4 do, so folding by that bit alone would
    // wrongly join them.
    EXPECT_EQ(signs.Get("\xD7", "k"), std::nullopt);
}

// The repeated section is listed once, in its first spelling, and the blanks inside the brackets
// are gone. The orphan line above the first header adds no section.
TEST(IniListing, SectionsOnceInFileOrder) {
    IniDocument doc = IniDocument::Parse(kSample);
    EXPECT_EQ(doc.Sections(),
              (std::vector<std::string>{"Glyvant Settings", "fonts", "Spaced"}));
}

// The second x, the commented line and the line without an equals sign give no key, and Y is
// absent because it stands in the repeated section.
TEST(IniListing, KeysOfTheFirstSectionOnce) {
    IniDocument doc = IniDocument::Parse(kSample);
    EXPECT_EQ(doc.Keys("glyvant settings"),
              (std::vector<std::string>{"X", "Source", "Text", "Single", "Mixed", "Inner", "Lone",
                                        "Empty", "Equals"}));
    EXPECT_TRUE(doc.Keys("Nowhere").empty());
}

enum class Op { Set, DeleteKey, DeleteSection };

// One edit with the whole text before and after it. DeleteKey leaves value null, and DeleteSection
// leaves key null too.
struct EditCase {
    const char* what;
    const char* before;
    Op op;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
    // What the edit itself must return: false when the text stays as it was, as when a key is set
    // to the value it already has.
    bool changed;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

class IniEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(IniEdit, KeepsEveryOtherLine) {
    const EditCase& c = GetParam();
    IniDocument doc = IniDocument::Parse(c.before);
    bool changed = false;
    switch (c.op) {
    case Op::Set: changed = doc.Set(c.section, c.key, c.value); break;
    case Op::DeleteKey: changed = doc.DeleteKey(c.section, c.key); break;
    case Op::DeleteSection: changed = doc.DeleteSection(c.section); break;
    }
    // Checked whether or not a change is expected, so an edit that reports false must also leave
    // the text alone.
    EXPECT_EQ(doc.Serialise(), c.after) << c.what;
    EXPECT_EQ(changed, c.changed) << c.what;
    if (c.op == Op::Set) {
        // Parses the written text afresh, so that the value has to be readable from the file and
        // not just from the edited document.
        EXPECT_EQ(IniDocument::Parse(doc.Serialise()).Get(c.section, c.key), c.value);
    }
}

// A replaced value keeps everything up to the equals sign, so \"  Key = old\" becomes \"  Key
// =new\". New lines copy the first line ending in the text, here CR LF from the comment, while a=1
// keeps its LF. A missing final line break stays missing: \"[A]\\na=1\" gains a break between the
// lines but none at the end. Deleting a section takes every copy, because a lookup would otherwise
// start to find the second one once the first is gone.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniEdit,
    ::testing::Values(
        EditCase{"new file is CR LF", "", Op::Set, "S", "K", "v", "[S]\r\nK=v\r\n", true},
        EditCase{"value replaced, key spelling and layout kept, LF kept",
                 "; c\n[s]\n  Key = old\n; after\n", Op::Set, "S", "KEY", "new",
                 "; c\n[s]\n  Key =new\n; after\n", true},
        EditCase{"same value changes nothing", "[S]\nK=v\n", Op::Set, "s", "k", "v", "[S]\nK=v\n",
                 false},
        EditCase{"new key after the last key, before blank and comment",
                 "[A]\nk1=1\n\n; note\n[B]\nb=2\n", Op::Set, "a", "k2", "2",
                 "[A]\nk1=1\nk2=2\n\n; note\n[B]\nb=2\n", true},
        EditCase{"new key in a section without keys follows its header",
                 "[A]\n; only a comment\n[B]\n", Op::Set, "A", "k", "v",
                 "[A]\nk=v\n; only a comment\n[B]\n", true},
        EditCase{"new section at the end after a blank line", "[A]\r\na=1\r\n", Op::Set, "B", "b",
                 "2", "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n", true},
        EditCase{"no blank line added after a blank line", "[A]\na=1\n\n", Op::Set, "B", "b", "2",
                 "[A]\na=1\n\n[B]\nb=2\n", true},
        EditCase{"file without a final line break keeps none", "[A]\na=1", Op::Set, "A", "b", "2",
                 "[A]\na=1\nb=2", true},
        EditCase{"no line break anywhere: CR LF, still none at the end", "[A]", Op::Set, "B", "b",
                 "2", "[A]\r\n\r\n[B]\r\nb=2", true},
        EditCase{"new lines take the first ending found", "; x\r\n[A]\na=1\n", Op::Set, "A", "b",
                 "2", "; x\r\n[A]\na=1\nb=2\r\n", true},
        EditCase{"names are written trimmed", "", Op::Set, " S ", " K ", "v", "[S]\r\nK=v\r\n",
                 true},
        EditCase{"set goes into the first of duplicate sections", "[A]\n[a]\nk=old\n", Op::Set,
                 "A", "k", "new", "[A]\nk=new\n[a]\nk=old\n", true},
        EditCase{"delete key: every copy in the section, comments stay",
                 "[A]\nk=1\n;k=c\nK=2\n[B]\nk=3\n", Op::DeleteKey, "a", "K", nullptr,
                 "[A]\n;k=c\n[B]\nk=3\n", true},
        EditCase{"delete absent key", "[A]\nk=1\n", Op::DeleteKey, "A", "x", nullptr, "[A]\nk=1\n",
                 false},
        EditCase{"delete key of absent section", "[A]\nk=1\n", Op::DeleteKey, "B", "k", nullptr,
                 "[A]\nk=1\n", false},
        EditCase{"delete section with its lines, every copy",
                 "; top\n[A]\na=1\n; in A\n[B]\nb=2\n[a]\nx=1\n", Op::DeleteSection, "A", nullptr,
                 nullptr, "; top\n[B]\nb=2\n", true},
        EditCase{"delete absent section", "[A]\n", Op::DeleteSection, "B", nullptr, nullptr,
                 "[A]\n", false}));

// Text that is not well formed: it parses, serialises back byte for byte,
// and takes edits.
struct MalformedCase {
    const char* what;
    // A string and not a char pointer, because one case holds NUL bytes and needs its length of 11
    // stated.
    std::string bytes;
};

// None of these has a key called new, so the round-trip test can expect its Set to report a change
// in every case.
const MalformedCase kMalformed[] = {
    {"empty", ""},
    {"unterminated header", "[unterminated\nk=v\n"},
    {"unterminated header inside a section", "[S]\n[oops\nk=v\n"},
    {"lone bracket", "["},
    {"closing bracket only", "]\n"},
    {"nested brackets", "[[a]]\n[a]]]\n"},
    {"bare equals", "=\n==\n"},
    {"only line breaks, mixed", "\n\r\n\r\r\n\n\r"},
    {"lone CR endings (old editors)", "[S]\rk=v\r"},
    {"NUL bytes", std::string("[S]\0\nk=\0v\n\0", 11)},
    {"DOS end-of-file mark", "[S]\r\nk=v\r\n\x1A"},
    {"blanks only", "   \t  \n\t"},
    {"high bytes", "[\xFF\xFE]\n\x80=\x81\n"},
    {"long line", "[S]\nk=" + std::string(20000, 'x') + "\n"},
    {"many headers", std::string(5000, '[')},
};

// The one-pass listing gives each key the value a lookup of it gives.
TEST(IniListing, EntriesAgreeWithLookups) {
    auto check = [](const IniDocument& doc, const char* section, const std::string& what) {
        // Entries and Keys must agree in number and order, and each value must be the one Get
        // finds, quotes and duplicates included.
        std::vector<std::pair<std::string, std::string>> entries = doc.Entries(section);
        std::vector<std::string> keys = doc.Keys(section);
        // A mismatch leaves the lambda here, before the loop could index past the shorter list.
        ASSERT_EQ(entries.size(), keys.size()) << what;
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(entries[i].first, keys[i]) << what;
            EXPECT_EQ(entries[i].second, doc.Get(section, keys[i])) << what << ": " << keys[i];
        }
    };
    IniDocument sample = IniDocument::Parse(kSample);
    for (const char* section : {"glyvant settings", "FONTS", "Spaced", "Nowhere"}) check(sample, section, section);
    // Inputs without a section S give two empty lists, which agree as well.
    for (const MalformedCase& c : kMalformed) check(IniDocument::Parse(c.bytes), "S", c.what);
}

// The order matters: the untouched text is compared first, then a key is added, found in a fresh
// parse and removed again, and the whole section goes last.
TEST(IniMalformed, ParsesRoundTripsAndTakesEdits) {
    for (const MalformedCase& c : kMalformed) {
        IniDocument doc = IniDocument::Parse(c.bytes);
        EXPECT_EQ(doc.Serialise(), c.bytes) << c.what;
        EXPECT_TRUE(doc.Set("S", "new", "1")) << c.what;
        IniDocument again = IniDocument::Parse(doc.Serialise());
        EXPECT_EQ(again.Get("S", "new"), "1") << c.what;
        EXPECT_TRUE(again.DeleteKey("S", "new")) << c.what;
        EXPECT_EQ(again.Get("S", "new"), std::nullopt) << c.what;
        again.DeleteSection("S");
        // Holds for the inputs with k in S, whose section is now gone, and for those where k
        // stands above any header and so belongs to no section.
        EXPECT_EQ(again.Get("S", "k"), std::nullopt) << c.what;
    }
}

// A header without its closing bracket counts as an ordinary line, so k still belongs to S and no
// section named oops appears.
TEST(IniMalformed, UnterminatedHeaderStartsNoSection) {
    IniDocument doc = IniDocument::Parse("[S]\n[oops\nk=v\n");
    EXPECT_EQ(doc.Get("S", "k"), "v");
    EXPECT_EQ(doc.Get("oops", "k"), std::nullopt);
    EXPECT_EQ(doc.Sections(), std::vector<std::string>{"S"});
}

struct ValidityCase {
    const char* what;
    // A pointer to one of the three validity functions, so that section, key and value rules share
    // a table.
    bool (*check)(std::string_view);
    const char* text;
    bool valid;
};

// Written out, a key a=b would read back as key a with value b=..., and ;k as a comment. A value
// with a line break would start a line of its own, here a new header [S]. A key of blanks is empty
// once trimmed, yet an empty section name passes.
TEST(IniValidity, RejectsNamesThatWouldChangeOtherLines) {
    const ValidityCase cases[] = {
        {"section", IniDocument::ValidSection, "Glyvant Settings", true},
        {"empty section", IniDocument::ValidSection, "", true},
        {"section with ]", IniDocument::ValidSection, "a]b", false},
        {"section with LF", IniDocument::ValidSection, "a\nb", false},
        {"key", IniDocument::ValidKey, "Serif (TrueType)", true},
        {"empty key", IniDocument::ValidKey, " ", false},
        {"key with =", IniDocument::ValidKey, "a=b", false},
        {"key like a comment", IniDocument::ValidKey, ";k", false},
        {"key like a header", IniDocument::ValidKey, "[k]", false},
        {"key with CR", IniDocument::ValidKey, "k\r", false},
        {"value with = and quotes", IniDocument::ValidValue, "a=\"b\"", true},
        {"value with CR LF", IniDocument::ValidValue, "a\r\n[S]", false},
    };
    for (const ValidityCase& c : cases) EXPECT_EQ(c.check(c.text), c.valid) << c.what;
}

}  // namespace
