// The help file parser: topics, paragraphs, links, damaged input; and
// Glyvant's own help file, whose every link must lead somewhere.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help/HelpFile.h"

namespace {

using platform::help::HelpDocument;
using platform::help::ParseHelp;
using platform::help::Run;

// A topic's paragraphs written back as "text" and "{target|text}" for links,
// "* " before bulleted ones, one string per paragraph.
std::vector<std::string> Flat(const HelpDocument& doc, size_t topic) {
    std::vector<std::string> out;
    for (const auto& p : doc.topics.at(topic).paragraphs) {
        std::string s = p.bullet ? "* " : "";
        for (const Run& r : p.runs) s += r.target.empty() ? r.text : "{" + r.target + "|" + r.text + "}";
        out.push_back(s);
    }
    return out;
}

TEST(HelpFile, TopicsParagraphsAndLinks) {
    const HelpDocument doc = ParseHelp(
        "; a comment\r\n"
        "@title Sample Help\r\n"
        "@topic index The Index\r\n"
        "First line\r\n"
        "continues here with [[keys|the keys]].\r\n"
        "\r\n"
        "- a bullet naming [[KEYS]]\r\n"
        "- another\r\n"
        "@topic keys Keys and Mouse\n"
        "Back to [[index|the start]].\n");
    EXPECT_EQ(doc.title, "Sample Help");
    ASSERT_EQ(doc.topics.size(), 2u);
    EXPECT_EQ(doc.topics[0].id, "index");
    EXPECT_EQ(doc.topics[0].title, "The Index");
    EXPECT_EQ(Flat(doc, 0), (std::vector<std::string>{
                                "First line continues here with {keys|the keys}.",
                                "* a bullet naming {KEYS|Keys and Mouse}",
                                "* another"}));
    EXPECT_EQ(Flat(doc, 1), (std::vector<std::string>{"Back to {index|the start}."}));
    EXPECT_EQ(doc.Find("Keys"), 1);
    EXPECT_TRUE(doc.problems.empty()) << doc.problems.front();
}

// Every kind of damage: what shows, and the problem reported for it.
TEST(HelpFile, DamagedInputShowsWhatItCanAndSaysWhy) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> firstTopic;  // Flat() of the first topic
        std::string problem;                  // a piece of the one problem expected
    };
    const Case cases[] = {
        {"link to a missing topic", "@topic a A\nsee [[nowhere|there]] now\n",
         {"see there now"}, "line 2: link to missing topic 'nowhere'"},
        {"unclosed link", "@topic a A\nsee [[a|this\n", {"see [[a|this"}, "'[[' without ']]'"},
        {"link without an id", "@topic a A\nsee [[|this]]\n", {"see [[|this]]"}, "without a topic id"},
        {"unknown directive", "@topic a A\n@picture x.bmp\n", {"@picture x.bmp"}, "unknown line '@picture'"},
        {"text before any topic", "stray words\n@topic a A\nbody\n", {"stray words"},
         "line 1: text before the first @topic"},
        {"control bytes of a binary file", std::string("@topic a A\nab\x01\x02" "c\n"), {"ab??c"},
         "line 2: control characters"},
        {"no topics at all", "", {"This help file has no topics."}, "no topics"},
        {"topic without an id", "@topic\nbody\n", {"body"}, "@topic without an id"},
        {"topic defined twice", "@topic a A\none\n@topic a B\ntwo\n", {"one"}, "defined again"},
        {"context that is no number", "@topic a A\n@context twenty\none\n", {"one"}, "decimal number"},
        {"context given twice", "@topic a A\n@context 5\none\n@topic b B\n@context 5\n", {"one"}, "given twice"},
    };
    for (const Case& c : cases) {
        const HelpDocument doc = ParseHelp(c.text);
        ASSERT_FALSE(doc.topics.empty()) << c.name;
        EXPECT_EQ(Flat(doc, 0), c.firstTopic) << c.name;
        ASSERT_EQ(doc.problems.size(), 1u) << c.name;
        EXPECT_NE(doc.problems[0].find(c.problem), std::string::npos) << c.name << ": " << doc.problems[0];
    }
}

TEST(HelpFile, UntitledTopicTakesItsIdAsTitle) {
    const HelpDocument doc = ParseHelp("@topic only\n[[only]]\n");
    EXPECT_EQ(doc.topics[0].title, "only");
    EXPECT_EQ(Flat(doc, 0), (std::vector<std::string>{"{only|only}"}));
}

// The help file that ships beside the program.
TEST(HelpFile, GlyvantHelpFileLinksAllResolve) {
    std::ifstream in(std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/")) +
                     "/resources/glyvant.hlp");
    ASSERT_TRUE(in) << "resources/glyvant.hlp is missing";
    std::stringstream text;
    text << in.rdbuf();
    const HelpDocument doc = ParseHelp(text.str());
    for (const std::string& p : doc.problems) ADD_FAILURE() << p;
    EXPECT_EQ(doc.title, "Glyvant Help");
    EXPECT_GE(doc.topics.size(), 6u);
    size_t links = 0;
    for (const auto& t : doc.topics)
        for (const auto& p : t.paragraphs)
            for (const platform::help::Run& r : p.runs)
                if (!r.target.empty()) {
                    ++links;
                    EXPECT_GE(doc.Find(r.target), 0) << t.id << " -> " << r.target;
                }
    EXPECT_GT(links, 0u);
    // The directory dialog's F1 opens its topic by number.
    int folders = doc.FindContext(20);
    ASSERT_GE(folders, 0);
    EXPECT_EQ(doc.topics[folders].title, "Choosing a folder");
}

}  // namespace
