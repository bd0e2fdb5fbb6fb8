// A help file in the engine's own text format, parsed into topics of
// paragraphs made of plain and linked runs. The format is described at the
// top of HelpFile.cpp and in README.md.
#ifndef GLYVANT_PLATFORM_HELP_HELP_FILE_H
#define GLYVANT_PLATFORM_HELP_HELP_FILE_H

#include <string>
#include <vector>

namespace platform::help {

// A piece of a paragraph: plain text, or a link when target names a topic.
struct Run {
    std::string text;
    std::string target;  // topic id; empty for plain text
};

struct Paragraph {
    std::vector<Run> runs;
    bool bullet = false;  // written as "- item": drawn with a bullet and an indent
};

struct Topic {
    std::string id;
    std::string title;
    std::vector<Paragraph> paragraphs;
    long context = -1;  // from "@context N" inside the topic: HELP_CONTEXT's number; -1 for none
};

struct HelpDocument {
    std::string title;          // from "@title"; empty when the file has none
    std::vector<Topic> topics;  // never empty after parsing
    // What the parser could not take as written, one line each ("line 7: ...").
    std::vector<std::string> problems;

    // The index of the first topic with this id (ids compare without regard
    // to case), or -1.
    int Find(const std::string& id) const;
    // The index of the topic with this context number, else of the topic
    // whose id is the number written in decimal, or -1.
    int FindContext(unsigned long context) const;
};

// Never fails: what cannot be taken as written is kept as plain text and
// reported in problems; a file with no topic gets one holding its text.
HelpDocument ParseHelp(const std::string& text);

}  // namespace platform::help

#endif
