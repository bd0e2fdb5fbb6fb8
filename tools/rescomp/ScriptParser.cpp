#include "tools/rescomp/ScriptParser.h"

#include "tools/rescomp/ScriptLexer.h"
#include "tools/rescomp/SymbolTable.h"

#include <cstdint>
#include <string>

namespace rescomp {

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string text) {
    for (char& c : text) c = Upper(c);
    return text;
}

bool IsWord(const Token& token, const char* keyword) {
    return token.kind == TokenKind::Word && UpperCase(token.text) == keyword;
}

// Style bits a statement sets and those it clears with NOT.
struct StyleBits {
    uint32_t set = 0;
    uint32_t cleared = 0;
    uint32_t Apply(uint32_t base) const { return (base | set) & ~cleared; }
};

uint32_t Symbols(const char* expression) {
    uint32_t value = 0;
    std::string name;
    for (const char* p = expression;; ++p) {
        if (*p == '|' || *p == '\0') {
            value |= *LookupSymbol(name);
            name.clear();
            if (*p == '\0') return value;
        } else {
            name += *p;
        }
    }
}

// The control statements: class, whether text comes first, default style.
// Every control is also a visible child.
struct ControlKind {
    const char* keyword;
    const char* className;  // null: CONTROL, which names its class and style
    bool hasText;
    const char* defaultStyle;
};

const ControlKind kControlKinds[] = {
    {"CONTROL", nullptr, true, ""},
    {"LTEXT", "STATIC", true, "SS_LEFT|WS_GROUP"},
    {"RTEXT", "STATIC", true, "SS_RIGHT|WS_GROUP"},
    {"CTEXT", "STATIC", true, "SS_CENTER|WS_GROUP"},
    {"PUSHBUTTON", "BUTTON", true, "BS_PUSHBUTTON|WS_TABSTOP"},
    {"DEFPUSHBUTTON", "BUTTON", true, "BS_DEFPUSHBUTTON|WS_TABSTOP"},
    {"CHECKBOX", "BUTTON", true, "BS_CHECKBOX|WS_TABSTOP"},
    {"AUTOCHECKBOX", "BUTTON", true, "BS_AUTOCHECKBOX|WS_TABSTOP"},
    {"GROUPBOX", "BUTTON", true, "BS_GROUPBOX"},
    {"EDITTEXT", "EDIT", false, "ES_LEFT|WS_BORDER|WS_TABSTOP"},
    {"LISTBOX", "LISTBOX", false, "LBS_NOTIFY|WS_BORDER"},
    {"COMBOBOX", "COMBOBOX", false, "CBS_SIMPLE|WS_TABSTOP"},
};

const char* const kControlBase = "WS_CHILD|WS_VISIBLE";
const char* const kDialogDefaultStyle = "WS_POPUP|WS_BORDER|WS_SYSMENU";

struct AccelOption {
    const char* keyword;
    uint8_t flag;
};

const AccelOption kAccelOptions[] = {
    {"ASCII", 0}, {"VIRTKEY", kFVirtKey}, {"NOINVERT", kFNoInvert},
    {"ALT", kFAlt}, {"SHIFT", kFShift}, {"CONTROL", kFControl},
};

// Loading and memory options of Windows resource scripts; they mean nothing
// here and are skipped.
const char* const kMemoryOptions[] = {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE",
                                      "DISCARDABLE", "PURE", "IMPURE", "SHARED", "NONSHARED"};

// Resource kinds of Windows scripts that this compiler does not build.
const char* const kUnsupportedTypes[] = {"MENU", "STRINGTABLE", "BITMAP", "CURSOR", "FONT",
                                         "RCDATA", "DIALOGEX", "VERSIONINFO", "MENUEX"};

const char* const kUnsupportedDialogStatements[] = {"MENU", "CLASS", "EXSTYLE", "LANGUAGE",
                                                    "CHARACTERISTICS", "VERSION"};

template <size_t N>
bool IsOneOf(const Token& token, const char* const (&words)[N]) {
    for (const char* word : words) {
        if (IsWord(token, word)) return true;
    }
    return false;
}

class Parser {
public:
    Parser(std::string_view text, const std::string& file, const Defines& defines)
        : lex_(text, file, ScriptLexer::Dialect::Script), defines_(defines) {}

    void ParseAll(Script& script) {
        while (lex_.Peek().kind != TokenKind::EndOfFile) ParseResource(script);
    }

private:
    using Method = void (Parser::*)(Script&, const std::string&, int);

    void ParseResource(Script& script) {
        Token first = lex_.Next();
        if (IsWord(first, "STRINGTABLE")) Fail(first, "resource type STRINGTABLE is not supported");
        std::string name = ResourceName(first);
        Token type = lex_.Next();
        struct TypeEntry {
            const char* keyword;
            Method parse;
        };
        static const TypeEntry kTypes[] = {
            {"ACCELERATORS", &Parser::ParseAccelerators},
            {"DIALOG", &Parser::ParseDialog},
            {"ICON", &Parser::ParseIcon},
        };
        for (const TypeEntry& entry : kTypes) {
            if (IsWord(type, entry.keyword)) {
                while (IsOneOf(lex_.Peek(), kMemoryOptions)) lex_.Next();
                (this->*entry.parse)(script, name, first.line);
                return;
            }
        }
        if (IsOneOf(type, kUnsupportedTypes)) {
            Fail(type, "resource type " + UpperCase(type.text) + " is not supported");
        }
        if (type.kind == TokenKind::EndOfFile) Fail(type, "missing resource type after \"" + first.text + "\"");
        Fail(type, "unknown resource type \"" + type.text + "\"");
    }

    std::string ResourceName(const Token& token) {
        if (token.kind == TokenKind::Word) return UpperCase(token.text);
        if (token.kind == TokenKind::Number) {
            if (token.value == 0 || token.value > 0xFFFF) Fail(token, "resource number " + token.text + " out of range (1..65535)");
            return "#" + std::to_string(token.value);
        }
        Fail(token, "expected a resource name");
    }

    template <typename T>
    void CheckUnique(const std::vector<T>& existing, const std::string& name, int line, const char* kind) {
        for (const T& item : existing) {
            if (item.name == name) {
                lex_.Fail(line, std::string("duplicate ") + kind + " name \"" + name +
                                    "\" (first defined at line " + std::to_string(item.line) + ")");
            }
        }
    }

    // ---- Accelerator tables ---------------------------------------------------
    void ParseAccelerators(Script& script, const std::string& name, int line) {
        CheckUnique(script.accelerators, name, line, "ACCELERATORS");
        AccelTable table{name, line, {}};
        ExpectBegin();
        while (!AtEnd("ACCELERATORS", name)) table.entries.push_back(ParseAccelEntry());
        lex_.Next();
        script.accelerators.push_back(std::move(table));
    }

    AccelEntry ParseAccelEntry() {
        Token event = lex_.Next();
        AccelEntry entry;
        ExpectComma();
        entry.cmd = static_cast<uint16_t>(ParseValue("command id", 0, 0xFFFF));
        bool ascii = false;
        while (lex_.Peek().kind == TokenKind::Comma) {
            lex_.Next();
            Token option = lex_.Next();
            const AccelOption* found = nullptr;
            for (const AccelOption& o : kAccelOptions) {
                if (IsWord(option, o.keyword)) found = &o;
            }
            if (!found) Fail(option, "unknown accelerator option \"" + option.text + "\"");
            ascii |= IsWord(option, "ASCII");
            entry.flags |= found->flag;
        }
        if (ascii && (entry.flags & kFVirtKey)) Fail(event, "an accelerator is either ASCII or VIRTKEY, not both");
        entry.key = AccelKey(event, (entry.flags & kFVirtKey) != 0);
        return entry;
    }

    // "c" is the character, "^c" the control character, a number the code; a
    // VIRTKEY entry takes a VK_ name, a number, or a letter or digit (whose
    // virtual key is its upper-case character).
    uint16_t AccelKey(const Token& event, bool virtKey) {
        if (event.kind == TokenKind::Number) {
            if (event.value > 0xFFFF) Fail(event, "key code " + event.text + " out of range");
            return static_cast<uint16_t>(event.value);
        }
        if (event.kind == TokenKind::Word) {
            auto value = LookupSymbol(event.text);
            if (!value || event.text.compare(0, 3, "VK_") != 0) Fail(event, "unknown key name \"" + event.text + "\"");
            if (!virtKey) Fail(event, "virtual-key name " + event.text + " needs VIRTKEY");
            return static_cast<uint16_t>(*value);
        }
        if (event.kind != TokenKind::String) Fail(event, "expected an accelerator key");
        const std::string& text = event.text;
        if (text.size() == 2 && text[0] == '^') {
            char letter = Upper(text[1]);
            if (letter < 'A' || letter > 'Z') Fail(event, "bad control character \"" + text + "\"");
            if (virtKey) Fail(event, "a VIRTKEY accelerator cannot be a control character");
            return static_cast<uint16_t>(letter - '@');
        }
        if (text.size() != 1) Fail(event, "accelerator key \"" + text + "\" must be one character or ^ and a letter");
        unsigned char c = static_cast<unsigned char>(text[0]);
        if (!virtKey) return c;
        char upper = Upper(static_cast<char>(c));
        bool letterOrDigit = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9');
        if (!letterOrDigit) Fail(event, "a VIRTKEY key given as a character must be a letter or digit");
        return static_cast<uint16_t>(upper);
    }

    // ---- Dialog templates -----------------------------------------------------
    void ParseDialog(Script& script, const std::string& name, int line) {
        CheckUnique(script.dialogs, name, line, "DIALOG");
        Dialog dialog;
        dialog.name = name;
        dialog.line = line;
        ParseRectangle(dialog.x, dialog.y, dialog.cx, dialog.cy);
        dialog.style = Symbols(kDialogDefaultStyle);
        while (!IsBegin(lex_.Peek())) ParseDialogStatement(dialog);
        if (!dialog.caption.empty()) dialog.style |= *LookupSymbol("WS_CAPTION");
        if (!dialog.fontFace.empty()) dialog.style |= *LookupSymbol("DS_SETFONT");
        lex_.Next();
        while (!AtEnd("DIALOG", name)) dialog.controls.push_back(ParseControl());
        lex_.Next();
        script.dialogs.push_back(std::move(dialog));
    }

    void ParseDialogStatement(Dialog& dialog) {
        Token statement = lex_.Next();
        if (IsWord(statement, "STYLE")) {
            dialog.style = ParseStyle().Apply(0);
        } else if (IsWord(statement, "CAPTION")) {
            dialog.caption = ExpectString("caption");
        } else if (IsWord(statement, "FONT")) {
            dialog.fontSize = static_cast<uint16_t>(ParseValue("font size", 1, 0xFFFF));
            ExpectComma();
            dialog.fontFace = ExpectString("font face name");
            if (dialog.fontFace.empty()) Fail(statement, "empty font face name");
        } else if (IsOneOf(statement, kUnsupportedDialogStatements)) {
            Fail(statement, "dialog statement " + UpperCase(statement.text) + " is not supported");
        } else if (statement.kind == TokenKind::EndOfFile) {
            Fail(statement, "missing BEGIN of dialog " + dialog.name);
        } else {
            Fail(statement, "unknown dialog statement \"" + statement.text + "\"");
        }
    }

    Control ParseControl() {
        Token statement = lex_.Next();
        const ControlKind* kind = nullptr;
        for (const ControlKind& k : kControlKinds) {
            if (IsWord(statement, k.keyword)) kind = &k;
        }
        if (!kind) Fail(statement, "unknown control statement \"" + statement.text + "\"");
        Control control;
        if (kind->hasText) {
            control.text = ExpectString("control text");
            ExpectComma();
        }
        control.id = static_cast<int16_t>(static_cast<uint16_t>(ParseValue("control id", -32768, 0xFFFF)));
        ExpectComma();
        StyleBits bits;
        if (kind->className) {
            control.className = kind->className;
            ParseRectangle(control.x, control.y, control.cx, control.cy);
            if (lex_.Peek().kind == TokenKind::Comma) {
                lex_.Next();
                bits = ParseStyle();
            }
            control.style = bits.Apply(Symbols(kControlBase) | Symbols(kind->defaultStyle));
        } else {
            control.className = ClassName();
            ExpectComma();
            bits = ParseStyle();
            ExpectComma();
            ParseRectangle(control.x, control.y, control.cx, control.cy);
            control.style = bits.Apply(Symbols(kControlBase));
        }
        return control;
    }

    std::string ClassName() {
        Token token = lex_.Next();
        if (token.kind == TokenKind::Word) return UpperCase(token.text);
        if (token.kind == TokenKind::String && !token.text.empty()) return token.text;
        Fail(token, "expected a control class name");
    }

    void ParseRectangle(int16_t& x, int16_t& y, int16_t& cx, int16_t& cy) {
        int16_t* fields[] = {&x, &y, &cx, &cy};
        for (size_t i = 0; i < 4; ++i) {
            if (i > 0) ExpectComma();
            *fields[i] = static_cast<int16_t>(ParseValue("coordinate", -32768, 32767));
        }
    }

    // style := [NOT] term { '|' [NOT] term }, term a number or a style name.
    StyleBits ParseStyle() {
        StyleBits bits;
        for (;;) {
            bool negate = IsWord(lex_.Peek(), "NOT");
            if (negate) lex_.Next();
            Token term = lex_.Next();
            uint32_t value = 0;
            if (term.kind == TokenKind::Number) {
                value = term.value;
            } else if (term.kind == TokenKind::Word) {
                auto found = LookupSymbol(term.text);
                if (!found) Fail(term, "unknown style name \"" + term.text + "\"");
                value = *found;
            } else {
                Fail(term, "expected a style");
            }
            (negate ? bits.cleared : bits.set) |= value;
            if (lex_.Peek().kind != TokenKind::Pipe) return bits;
            lex_.Next();
        }
    }

    // ---- Icons ----------------------------------------------------------------
    void ParseIcon(Script& script, const std::string& name, int line) {
        CheckUnique(script.icons, name, line, "ICON");
        IconImage icon;
        icon.name = name;
        icon.line = line;
        ExpectBegin();
        int rows = 0;
        while (!AtEnd("ICON", name)) {
            Token row = lex_.Next();
            if (row.kind != TokenKind::String) Fail(row, "expected an icon row in quotes");
            if (rows == kIconSize) Fail(row, "icon " + name + " has more than 32 rows");
            ParseIconRow(row, icon, rows++);
        }
        Token end = lex_.Next();
        if (rows != kIconSize) {
            Fail(end, "icon " + name + " has " + std::to_string(rows) + " rows, expected 32");
        }
        script.icons.push_back(std::move(icon));
    }

    void ParseIconRow(const Token& row, IconImage& icon, int y) {
        if (row.text.size() != static_cast<size_t>(kIconSize)) {
            Fail(row, "icon row has " + std::to_string(row.text.size()) + " pixels, expected 32");
        }
        for (int x = 0; x < kIconSize; ++x) {
            char c = row.text[x];
            uint8_t& pixel = icon.pixels[y * kIconSize + x];
            if (c == '.') {
                icon.mask[y] |= 1u << (31 - x);
                pixel = 0;
            } else if (c >= '0' && c <= '9') {
                pixel = static_cast<uint8_t>(c - '0');
            } else if (Upper(c) >= 'A' && Upper(c) <= 'F') {
                pixel = static_cast<uint8_t>(Upper(c) - 'A' + 10);
            } else {
                Fail(row, std::string("bad pixel '") + c + "' in icon row at column " +
                              std::to_string(x + 1) + "; use 0-9, A-F or '.'");
            }
        }
    }

    // ---- Pieces -----------------------------------------------------------------
    // A number, optionally negative, or a symbolic name, within [min, max].
    int64_t ParseValue(const char* what, int64_t min, int64_t max) {
        bool negative = lex_.Peek().kind == TokenKind::Minus;
        if (negative) lex_.Next();
        Token token = lex_.Next();
        int64_t value = 0;
        if (token.kind == TokenKind::Number) {
            value = token.value;
        } else if (token.kind == TokenKind::Word) {
            auto found = LookupSymbol(token.text);
            auto defined = defines_.find(token.text);
            if (!found && defined == defines_.end()) Fail(token, "unknown symbol \"" + token.text + "\"");
            value = found ? *found : defined->second;
        } else {
            Fail(token, std::string("expected a ") + what);
        }
        if (negative) value = -value;
        if (value < min || value > max) {
            Fail(token, std::string(what) + " " + std::to_string(value) + " out of range (" +
                            std::to_string(min) + ".." + std::to_string(max) + ")");
        }
        return value;
    }

    std::string ExpectString(const char* what) {
        Token token = lex_.Next();
        if (token.kind != TokenKind::String) Fail(token, std::string("expected the ") + what + " in quotes");
        return token.text;
    }

    void ExpectComma() {
        Token token = lex_.Next();
        if (token.kind != TokenKind::Comma) Fail(token, "expected ','" + Found(token));
    }

    static bool IsBegin(const Token& token) {
        return IsWord(token, "BEGIN") || token.kind == TokenKind::OpenBrace;
    }

    void ExpectBegin() {
        Token token = lex_.Next();
        if (!IsBegin(token)) Fail(token, "expected BEGIN" + Found(token));
    }

    // True at END or '}'; a script that stops before it is refused.
    bool AtEnd(const char* type, const std::string& name) {
        const Token& token = lex_.Peek();
        if (token.kind == TokenKind::EndOfFile) Fail(token, std::string("missing END of ") + type + " " + name);
        return IsWord(token, "END") || token.kind == TokenKind::CloseBrace;
    }

    static std::string Found(const Token& token) {
        if (token.kind == TokenKind::EndOfFile) return " at end of file";
        if (token.kind == TokenKind::String) return " before \"" + token.text + "\"";
        return " before '" + token.text + "'";
    }

    [[noreturn]] void Fail(const Token& token, const std::string& message) { lex_.Fail(token.line, message); }

    ScriptLexer lex_;
    const Defines& defines_;
};

}  // namespace

bool ParseScript(std::string_view text, const std::string& file, Script& script, ScriptError& error,
                 const Defines& defines) {
    try {
        Script parsed;
        Parser(text, file, defines).ParseAll(parsed);
        script = std::move(parsed);
        return true;
    } catch (const ScriptFailure& failure) {
        error = failure.Error();
        return false;
    }
}

}  // namespace rescomp
