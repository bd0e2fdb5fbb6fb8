#include "tools/rescomp/ScriptLexer.h"

#include <cstdio>

namespace rescomp {

namespace {

bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsWordStart(c) || IsDigit(c); }

int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Describe(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    char buffer[16];
    if (u >= 0x20 && u < 0x7F) std::snprintf(buffer, sizeof buffer, "'%c'", c);
    else std::snprintf(buffer, sizeof buffer, "0x%02X", u);
    return buffer;
}

}  // namespace

ScriptLexer::ScriptLexer(std::string_view text, std::string file, Dialect dialect)
    : text_(text), file_(std::move(file)), dialect_(dialect) {}

const Token& ScriptLexer::Peek() {
    if (!peeked_) {
        next_ = Scan();
        peeked_ = true;
    }
    return next_;
}

Token ScriptLexer::Next() {
    Peek();
    peeked_ = false;
    return next_;
}

void ScriptLexer::Fail(int line, const std::string& message) const {
    throw ScriptFailure(ScriptError{file_, line, message});
}

bool ScriptLexer::AtLineStart() const {
    for (size_t i = pos_; i > 0; --i) {
        char c = text_[i - 1];
        if (c == '\n') return true;
        if (c != ' ' && c != '\t') return false;
    }
    return true;
}

void ScriptLexer::SkipBlanksAndComments() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos_;
        } else if (dialect_ == Dialect::ModuleDefinition && c == ';') {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else if (dialect_ == Dialect::Script && text_.substr(pos_, 2) == "//") {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else if (dialect_ == Dialect::Script && text_.substr(pos_, 2) == "/*") {
            int startLine = line_;
            size_t end = text_.find("*/", pos_ + 2);
            if (end == std::string_view::npos) Fail(startLine, "unterminated comment");
            for (size_t i = pos_; i < end; ++i) line_ += text_[i] == '\n';
            pos_ = end + 2;
        } else {
            return;
        }
    }
}

Token ScriptLexer::Scan() {
    SkipBlanksAndComments();
    Token token;
    token.line = line_;
    if (pos_ >= text_.size()) return token;
    char c = text_[pos_];
    if (dialect_ == Dialect::Script && c == '#' && AtLineStart()) {
        Fail(line_, "preprocessor directives are not supported");
    }
    if (c == '"' || (c == '\'' && dialect_ == Dialect::ModuleDefinition)) return ScanString(c);
    if (IsDigit(c)) return ScanNumber();
    if (IsWordStart(c)) return ScanWord();
    struct Punct {
        char c;
        TokenKind kind;
    };
    static const Punct kPunct[] = {
        {',', TokenKind::Comma}, {'|', TokenKind::Pipe}, {'-', TokenKind::Minus},
        {'{', TokenKind::OpenBrace}, {'}', TokenKind::CloseBrace}, {'@', TokenKind::At},
    };
    for (const Punct& p : kPunct) {
        if (c == p.c && (c != '@' || dialect_ == Dialect::ModuleDefinition)) {
            ++pos_;
            token.kind = p.kind;
            token.text = std::string(1, c);
            return token;
        }
    }
    Fail(line_, "unexpected character " + Describe(c));
}

// A quote inside a string is doubled ("say ""hi""") or, in scripts, escaped
// (\"); scripts also know \\, \n and \t. A string ends on its line.
Token ScriptLexer::ScanString(char quote) {
    Token token;
    token.kind = TokenKind::String;
    token.line = line_;
    ++pos_;
    for (;;) {
        if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') {
            Fail(token.line, "unterminated string");
        }
        char c = text_[pos_++];
        if (c == quote) {
            if (pos_ < text_.size() && text_[pos_] == quote) {
                token.text += quote;
                ++pos_;
                continue;
            }
            return token;
        }
        if (c == '\\' && dialect_ == Dialect::Script && pos_ < text_.size()) {
            static const char kEscapes[][2] = {{'\\', '\\'}, {'"', '"'}, {'n', '\n'}, {'t', '\t'}};
            bool known = false;
            for (const auto& e : kEscapes) {
                if (text_[pos_] == e[0]) {
                    token.text += e[1];
                    ++pos_;
                    known = true;
                    break;
                }
            }
            if (!known) Fail(line_, "unknown escape \\" + std::string(1, text_[pos_]) + " in string");
            continue;
        }
        token.text += c;
    }
}

// Decimal or 0x hexadecimal, up to 32 bits; in module definitions also a
// version such as 3.10, whose value is its whole part.
Token ScriptLexer::ScanNumber() {
    Token token;
    token.kind = TokenKind::Number;
    token.line = line_;
    size_t start = pos_;
    uint64_t value = 0;
    bool hex = text_.substr(pos_, 2) == "0x" || text_.substr(pos_, 2) == "0X";
    if (hex) {
        pos_ += 2;
        size_t digits = pos_;
        while (pos_ < text_.size() && HexDigit(text_[pos_]) >= 0) {
            value = value * 16 + HexDigit(text_[pos_++]);
            if (value > 0xFFFFFFFFu) Fail(line_, "number too large");
        }
        if (pos_ == digits) Fail(line_, "hexadecimal number without digits");
    } else {
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
            if (value > 0xFFFFFFFFu) Fail(line_, "number too large");
        }
        if (dialect_ == Dialect::ModuleDefinition && pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        }
    }
    if (pos_ < text_.size() && IsWordChar(text_[pos_])) {
        while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
        Fail(line_, "bad number \"" + std::string(text_.substr(start, pos_ - start)) + "\"");
    }
    token.text = std::string(text_.substr(start, pos_ - start));
    token.value = static_cast<uint32_t>(value);
    return token;
}

Token ScriptLexer::ScanWord() {
    Token token;
    token.kind = TokenKind::Word;
    token.line = line_;
    size_t start = pos_;
    while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
    token.text = std::string(text_.substr(start, pos_ - start));
    return token;
}

}  // namespace rescomp
