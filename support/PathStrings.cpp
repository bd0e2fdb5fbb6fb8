#include "support/PathStrings.h"

#include <cstring>

char LastChar(const char* text) {
    size_t length = std::strlen(text);
    return length == 0 ? '\0' : text[length - 1];
}

char* AppendChar(char* text, char c) {
    size_t length = std::strlen(text);
    text[length] = c;
    text[length + 1] = '\0';
    return text;
}

char* AddBackslash(char* text) {
    char last = LastChar(text);
    if (last != ':' && last != '\\') AppendChar(text, '\\');
    return text;
}

char* StripBackslash(char* text) {
    size_t length = std::strlen(text);
    if (length > 1 && text[length - 1] == '\\' && text[length - 2] != ':')
        text[length - 1] = '\0';
    return text;
}

char* DropLastChar(char* text) {
    size_t length = std::strlen(text);
    if (length != 0) text[length - 1] = '\0';
    return text;
}

bool HasText(const char* text) { return text != nullptr && text[0] != '\0'; }
