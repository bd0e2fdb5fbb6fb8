#include "support/FormatText.h"

#include "support/AsciiCase.h"

#include <cstdio>
#include <cstring>

// Decided for this library: arguments come through C++ varargs, which
// promote, so a 16-bit argument is read as unsigned int and cut to its low
// 16 bits, a long one as unsigned long cut to 32 bits. An argument list of
// 16-bit words, where '%u' given a 32-bit value would leave its high word as
// the next argument, cannot occur here.

namespace {

// The state of one conversion.
struct Conversion {
    bool leftJustify = false;
    bool longFlag = false;
    bool widthDigitSeen = false;
    char fill = ' ';
    unsigned width = 0;
};

// The characters that end a conversion by taking an argument.
enum class Takes { Character, String, Number };
struct Ending {
    char letter;
    Takes takes;
    unsigned base;
    bool upperCase;
};
constexpr Ending kEndings[] = {
    {'c', Takes::Character, 0, false},
    {'s', Takes::String, 0, false},
    {'u', Takes::Number, 10, false},
    {'x', Takes::Number, 16, false},
    {'X', Takes::Number, 16, true},
};

const Ending* FindEnding(char c) {
    for (const Ending& ending : kEndings)
        if (ending.letter == c) return &ending;
    return nullptr;
}

// Emits text as a field: fill characters up to the width before it, or after
// it when left-justified. A longer text is never cut.
char* EmitField(char* out, const char* text, const Conversion& conversion) {
    size_t length = std::strlen(text);
    size_t padding = length < conversion.width ? conversion.width - length : 0;
    if (!conversion.leftJustify) out = static_cast<char*>(std::memset(out, conversion.fill, padding)) + padding;
    std::memcpy(out, text, length);
    out += length;
    if (conversion.leftJustify) out = static_cast<char*>(std::memset(out, conversion.fill, padding)) + padding;
    return out;
}

// Converts in a 16-byte working buffer (enough for any 32-bit value) and
// forces the case of the digits.
void NumberText(char (&text)[16], unsigned long value, const Ending& ending) {
    std::snprintf(text, sizeof text, ending.base == 10 ? "%lu" : "%lx", value);
    for (char* p = text; *p != '\0'; ++p)
        *p = ending.upperCase ? AsciiUpper(*p) : AsciiLower(*p);
}

// Takes the ending's argument and emits it as a field.
char* EmitConversion(char* out, const Ending& ending, const Conversion& conversion,
                     va_list* arguments) {
    char text[16] = "";
    switch (ending.takes) {
    case Takes::Character:
        // Its low byte forms a one-character text, empty when the byte is 0.
        text[0] = char(va_arg(*arguments, unsigned int) & 0xFFu);
        text[1] = '\0';
        return EmitField(out, text, conversion);
    case Takes::String: {
        const char* string = va_arg(*arguments, const char*);
        return EmitField(out, string != nullptr ? string : "", conversion);
    }
    case Takes::Number: {
        unsigned long value = conversion.longFlag
                                  ? va_arg(*arguments, unsigned long) & 0xFFFFFFFFul
                                  : va_arg(*arguments, unsigned int) & 0xFFFFu;
        NumberText(text, value, ending);
        return EmitField(out, text, conversion);
    }
    }
    return out;
}

// Applies one modifier character; anything unknown is skipped.
void ApplyModifier(Conversion& conversion, char c) {
    if (c == '-') {
        conversion.leftJustify = true;
    } else if (c == 'l') {
        conversion.longFlag = true;
    } else if (c == '0' && !conversion.widthDigitSeen) {
        conversion.fill = '0';
    } else if (c >= '0' && c <= '9') {
        conversion.width = conversion.width * 10 + unsigned(c - '0');
        conversion.widthDigitSeen = true;
    }
}

}  // namespace

LPSTR FormatTextV(LPSTR destination, LPCSTR format, va_list arguments) {
    va_list list;
    va_copy(list, arguments);
    char* out = destination;
    const char* p = format;
    for (;;) {
        char c = *p++;
        if (c == '\0') break;  // the NUL ends formatting, also inside a conversion
        if (c != '%') {
            *out++ = c;
            continue;
        }
        Conversion conversion;
        for (c = *p++; c != '\0'; c = *p++) {
            if (c == '%') {
                *out++ = '%';
                break;
            }
            if (const Ending* ending = FindEnding(c)) {
                out = EmitConversion(out, *ending, conversion, &list);
                break;
            }
            ApplyModifier(conversion, c);
        }
        if (c == '\0') break;
    }
    *out = '\0';
    va_end(list);
    return destination;
}

LPSTR FormatText(LPSTR destination, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormatTextV(destination, format, arguments);
    va_end(arguments);
    return destination;
}
