// The help file format, line by line (lines end in LF or CR LF):
//
//   ; a comment              ignored
//   @title Glyvant Help      the title of the help window (once, anywhere)
//   @topic id Title words    starts a topic; the first topic is the index
//   @context 20              the number a program opens this topic by
//   text ...                 lines of a paragraph, joined with spaces
//   - text ...               starts a bulleted paragraph
//   (a blank line)           ends a paragraph
//
// In text, [[id|shown words]] links to the topic id, and [[id]] links to it
// showing its title. Ids are letters, digits, '_', '-' and '.', compared
// without regard to case. Nothing is refused: a link to a missing topic, an
// unclosed "[[", an unknown "@" line or control characters stay as plain
// text and each is reported in HelpDocument::problems.
#include "HelpFile.h"

#include <cctype>
#include <string>

#include "base/AsciiCase.h"

namespace platform::help {
namespace {

bool SameId(const std::string& a, const std::string& b) { return EqualsIgnoringCase(a, b); }

bool IsIdChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A link waiting for every topic to be known.
struct PendingLink {
    size_t topic, paragraph, run;
    int line;
};

class Parser {
public:
    HelpDocument Parse(const std::string& text);

private:
    HelpDocument doc_;
    std::vector<PendingLink> links_;
    Paragraph* open_ = nullptr;  // the paragraph lines are joined into
    int line_ = 0;

    void Problem(const std::string& what) {
        doc_.problems.push_back("line " + std::to_string(line_) + ": " + what);
    }
    std::string Clean(std::string raw);
    void Line(const std::string& line);
    void Directive(const std::string& line);
    void Context(const std::string& number);
    Topic& Current();
    void AddText(const std::string& text);
    void AddRun(Run run);
    void ResolveLinks();
};

// Tabs become spaces; other control bytes (a binary or truncated file) become '?'.
std::string Parser::Clean(std::string raw) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    bool damaged = false;
    for (char& c : raw) {
        if (c == '\t') c = ' ';
        else if (static_cast<unsigned char>(c) < 0x20) c = '?', damaged = true;
    }
    if (damaged) Problem("control characters shown as '?'");
    return raw;
}

void Parser::Line(const std::string& raw) {
    std::string line = Clean(raw);
    std::string trimmed = Trim(line);
    if (trimmed.empty()) {
        open_ = nullptr;
        return;
    }
    if (line[0] == ';') return;
    if (line[0] == '@') return Directive(line);
    bool bullet = trimmed.size() > 1 && trimmed[0] == '-' && trimmed[1] == ' ';
    if (bullet || !open_) {
        Topic& t = Current();
        t.paragraphs.emplace_back();
        t.paragraphs.back().bullet = bullet;
        open_ = &t.paragraphs.back();
    } else {
        AddRun({" ", ""});
    }
    AddText(bullet ? Trim(trimmed.substr(2)) : trimmed);
}

void Parser::Directive(const std::string& line) {
    size_t space = line.find(' ');
    std::string word = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
    open_ = nullptr;
    if (word == "@title") {
        if (!doc_.title.empty()) Problem("a second @title replaces the first");
        doc_.title = rest;
        return;
    }
    if (word == "@context") {
        Context(rest);
        return;
    }
    if (word != "@topic") {
        Problem("unknown line '" + word + "' shown as text");
        Current().paragraphs.push_back({{{line, ""}}, false});
        return;
    }
    size_t idEnd = rest.find(' ');
    Topic t;
    t.id = rest.substr(0, idEnd);
    t.title = idEnd == std::string::npos ? "" : Trim(rest.substr(idEnd));
    for (char c : t.id)
        if (!IsIdChar(c)) {
            Problem("topic id '" + t.id + "' has characters links cannot name");
            break;
        }
    if (t.id.empty()) Problem("@topic without an id");
    else if (doc_.Find(t.id) >= 0) Problem("topic '" + t.id + "' defined again; links go to the first");
    if (t.title.empty()) t.title = t.id.empty() ? "Untitled" : t.id;
    doc_.topics.push_back(std::move(t));
}

// "@context N": the number a program asks for the current topic by.
void Parser::Context(const std::string& number) {
    bool digits = !number.empty() && number.size() <= 9 &&
                  number.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        Problem("@context needs a decimal number, not '" + number + "'");
        return;
    }
    long context = std::stol(number);
    if (doc_.FindContext(static_cast<unsigned long>(context)) >= 0) {
        Problem("context " + number + " given twice; the first topic keeps it");
        return;
    }
    Current().context = context;
}

// Text before the first @topic still shows, in a topic of its own.
Topic& Parser::Current() {
    if (doc_.topics.empty()) {
        Problem("text before the first @topic");
        doc_.topics.push_back({"", "Untitled", {}});
    }
    return doc_.topics.back();
}

void Parser::AddText(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find("[[", at);
        if (open == std::string::npos) break;
        size_t close = text.find("]]", open + 2);
        if (close == std::string::npos) {
            Problem("'[[' without ']]' shown as text");
            break;
        }
        if (open > at) AddRun({text.substr(at, open - at), ""});
        std::string inside = text.substr(open + 2, close - open - 2);
        size_t bar = inside.find('|');
        Run link{bar == std::string::npos ? "" : Trim(inside.substr(bar + 1)),
                 Trim(inside.substr(0, bar))};
        if (link.target.empty()) {
            Problem("link without a topic id shown as text");
            link.text = text.substr(open, close + 2 - open);
        }
        AddRun(std::move(link));
        at = close + 2;
    }
    if (at < text.size()) AddRun({text.substr(at), ""});
}

// Adjacent plain runs merge; links keep their own run.
void Parser::AddRun(Run run) {
    std::vector<Run>& runs = open_->runs;
    if (run.target.empty() && !runs.empty() && runs.back().target.empty()) {
        runs.back().text += run.text;
        return;
    }
    if (!run.target.empty()) {
        Topic& t = doc_.topics.back();
        links_.push_back({doc_.topics.size() - 1, static_cast<size_t>(open_ - &t.paragraphs[0]),
                          runs.size(), line_});
    }
    runs.push_back(std::move(run));
}

// A link to a missing topic becomes plain text; [[id]] shows the topic's title.
void Parser::ResolveLinks() {
    for (const PendingLink& p : links_) {
        Run& run = doc_.topics[p.topic].paragraphs[p.paragraph].runs[p.run];
        int target = doc_.Find(run.target);
        if (run.text.empty()) run.text = target >= 0 ? doc_.topics[target].title : run.target;
        if (target < 0) {
            doc_.problems.push_back("line " + std::to_string(p.line) + ": link to missing topic '" +
                                    run.target + "' shown as text");
            run.target.clear();
        }
    }
}

HelpDocument Parser::Parse(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        ++line_;
        Line(text.substr(at, end - at));
        at = end + 1;
    }
    if (doc_.topics.empty()) {
        doc_.problems.push_back("the file has no topics");
        doc_.topics.push_back({"", doc_.title.empty() ? "Help" : doc_.title,
                               {{{{"This help file has no topics.", ""}}, false}}});
    }
    ResolveLinks();
    return std::move(doc_);
}

}  // namespace

int HelpDocument::Find(const std::string& id) const {
    if (id.empty()) return -1;
    for (size_t i = 0; i < topics.size(); ++i)
        if (SameId(topics[i].id, id)) return static_cast<int>(i);
    return -1;
}

int HelpDocument::FindContext(unsigned long context) const {
    for (size_t i = 0; i < topics.size(); ++i)
        if (topics[i].context >= 0 && static_cast<unsigned long>(topics[i].context) == context)
            return static_cast<int>(i);
    return Find(std::to_string(context));
}

HelpDocument ParseHelp(const std::string& text) { return Parser().Parse(text); }

}  // namespace platform::help
