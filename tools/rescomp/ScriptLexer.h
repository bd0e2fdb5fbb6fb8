// Splits a resource script or a module definition into words, numbers,
// strings and punctuation, counting lines for the error messages.
#ifndef GLYVANT_TOOLS_RESCOMP_SCRIPT_LEXER_H
#define GLYVANT_TOOLS_RESCOMP_SCRIPT_LEXER_H

#include "tools/rescomp/ResourceScript.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace rescomp {

enum class TokenKind { Word, Number, String, Comma, Pipe, Minus, At, OpenBrace, CloseBrace, EndOfFile };

struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    std::string text;   // the word, the string's contents, or the number as written
    uint32_t value = 0; // numbers only
    int line = 0;
};

// Thrown inside the compiler's parsers and caught at their entry points.
class ScriptFailure : public std::exception {
public:
    explicit ScriptFailure(ScriptError error) : error_(std::move(error)) {}
    const ScriptError& Error() const { return error_; }
    const char* what() const noexcept override { return error_.message.c_str(); }

private:
    ScriptError error_;
};

class ScriptLexer {
public:
    // Script: C comments, "strings" ("" or \" for a quote). ModuleDefinition:
    // ';' comments, 'strings' or "strings", '@', version numbers like 3.10.
    enum class Dialect { Script, ModuleDefinition };

    ScriptLexer(std::string_view text, std::string file, Dialect dialect);

    const Token& Peek();
    Token Next();
    [[noreturn]] void Fail(int line, const std::string& message) const;

private:
    Token Scan();
    void SkipBlanksAndComments();
    Token ScanString(char quote);
    Token ScanNumber();
    Token ScanWord();
    bool AtLineStart() const;

    std::string_view text_;
    std::string file_;
    Dialect dialect_;
    size_t pos_ = 0;
    int line_ = 1;
    bool peeked_ = false;
    Token next_;
};

}  // namespace rescomp

#endif
