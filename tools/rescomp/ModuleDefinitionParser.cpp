#include "tools/rescomp/ModuleDefinitionParser.h"

#include "tools/rescomp/ScriptLexer.h"

#include <set>

namespace rescomp {

namespace {

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool IsWord(const Token& token, const char* keyword) {
    return token.kind == TokenKind::Word && UpperCase(token.text) == keyword;
}

// Statements whose arguments run up to the next statement and are not used.
const char* const kIgnoredStatements[] = {"DESCRIPTION", "EXETYPE", "STUB", "CODE", "DATA",
                                          "HEAPSIZE", "STACKSIZE", "PROTMODE", "APPLOADER"};
const char* const kUnsupportedStatements[] = {"LIBRARY", "IMPORTS", "SEGMENTS"};
// Flags an export entry may carry after its ordinal.
const char* const kExportFlags[] = {"RESIDENTNAME", "NODATA", "PRIVATE"};

template <size_t N>
bool IsOneOf(const Token& token, const char* const (&words)[N]) {
    for (const char* word : words) {
        if (IsWord(token, word)) return true;
    }
    return false;
}

bool IsStatement(const Token& token) {
    return IsWord(token, "NAME") || IsWord(token, "EXPORTS") || IsOneOf(token, kIgnoredStatements) ||
           IsOneOf(token, kUnsupportedStatements);
}

class DefParser {
public:
    DefParser(std::string_view text, const std::string& file)
        : lex_(text, file, ScriptLexer::Dialect::ModuleDefinition) {}

    void ParseAll(ModuleDefinition& definition) {
        while (lex_.Peek().kind != TokenKind::EndOfFile) ParseStatement(definition);
        AssignOrdinals(definition);
    }

private:
    void ParseStatement(ModuleDefinition& definition) {
        Token statement = lex_.Next();
        if (IsWord(statement, "NAME")) {
            const Token& name = lex_.Peek();
            if (name.kind == TokenKind::Word && name.line == statement.line && !IsStatement(name)) {
                definition.moduleName = UpperCase(lex_.Next().text);
            }
            SkipArguments(statement.line);
        } else if (IsWord(statement, "EXPORTS")) {
            while (lex_.Peek().kind != TokenKind::EndOfFile && !IsStatement(lex_.Peek())) {
                ParseExport(definition);
            }
        } else if (IsOneOf(statement, kIgnoredStatements)) {
            SkipArguments(statement.line);
        } else if (IsOneOf(statement, kUnsupportedStatements)) {
            lex_.Fail(statement.line, "statement " + UpperCase(statement.text) + " is not supported");
        } else {
            lex_.Fail(statement.line, "unknown module definition statement \"" + statement.text + "\"");
        }
    }

    // A statement's arguments end with its line, so that a misspelt statement
    // on the next line is reported rather than taken as an argument.
    void SkipArguments(int line) {
        while (lex_.Peek().kind != TokenKind::EndOfFile && lex_.Peek().line == line &&
               !IsStatement(lex_.Peek())) {
            lex_.Next();
        }
    }

    // name [@ordinal] [RESIDENTNAME] [NODATA]
    void ParseExport(ModuleDefinition& definition) {
        Token name = lex_.Next();
        if (name.kind != TokenKind::Word) lex_.Fail(name.line, "expected an export name");
        Export entry{UpperCase(name.text), 0, name.line};
        for (const Export& other : definition.exports) {
            if (other.name == entry.name) {
                lex_.Fail(name.line, "duplicate export \"" + entry.name + "\" (first at line " +
                                         std::to_string(other.line) + ")");
            }
        }
        if (lex_.Peek().kind == TokenKind::At) {
            lex_.Next();
            Token ordinal = lex_.Next();
            if (ordinal.kind != TokenKind::Number || ordinal.text.find('.') != std::string::npos) {
                lex_.Fail(ordinal.line, "expected an ordinal after '@'");
            }
            if (ordinal.value == 0 || ordinal.value > 0xFFFF) {
                lex_.Fail(ordinal.line, "ordinal " + ordinal.text + " out of range (1..65535)");
            }
            for (const Export& other : definition.exports) {
                if (other.ordinal == ordinal.value) {
                    lex_.Fail(ordinal.line, "ordinal @" + ordinal.text + " already used by " + other.name);
                }
            }
            entry.ordinal = static_cast<uint16_t>(ordinal.value);
        }
        while (IsOneOf(lex_.Peek(), kExportFlags)) lex_.Next();
        definition.exports.push_back(entry);
    }

    void AssignOrdinals(ModuleDefinition& definition) {
        std::set<uint16_t> used;
        for (const Export& e : definition.exports) used.insert(e.ordinal);
        uint16_t next = 1;
        for (Export& e : definition.exports) {
            if (e.ordinal != 0) continue;
            while (used.count(next)) ++next;
            e.ordinal = next;
            used.insert(next);
        }
    }

    ScriptLexer lex_;
};

}  // namespace

bool ParseModuleDefinition(std::string_view text, const std::string& file,
                           ModuleDefinition& definition, ScriptError& error) {
    try {
        ModuleDefinition parsed;
        DefParser(text, file).ParseAll(parsed);
        definition = std::move(parsed);
        return true;
    } catch (const ScriptFailure& failure) {
        error = failure.Error();
        return false;
    }
}

}  // namespace rescomp
