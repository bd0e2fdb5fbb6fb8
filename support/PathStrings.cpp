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

bool AppendIfRoom(char* text, size_t bytes, const char* tail) {
    // Measured within the buffer and compared by addition: no room is ever
    // computed below zero.
    size_t length = strnlen(text, bytes);
    size_t tailLength = std::strlen(tail);
    if (length + tailLength >= bytes) return false;
    std::memcpy(text + length, tail, tailLength + 1);
    return true;
}

bool AddBackslashIfRoom(char* text, size_t bytes) {
    char last = bytes > 0 && strnlen(text, bytes) < bytes ? LastChar(text) : '\0';
    if (last == ':' || last == '\\') return true;
    return AppendIfRoom(text, bytes, "\\");
}

bool HasText(const char* text) { return text != nullptr && text[0] != '\0'; }
