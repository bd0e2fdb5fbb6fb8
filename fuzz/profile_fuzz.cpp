// Fuzzes the INI text model: any bytes parse and serialise back unchanged,
// and after every edit the serialised text parses to the same lookups.
#include "kernel/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::kernel::IniDocument;

void Require(bool condition) {
    if (!condition) std::abort();
}

// Every lookup the document answers, as a re-parse of its text must answer it.
void RequireSameLookups(const IniDocument& doc) {
    IniDocument again = IniDocument::Parse(doc.Serialise());
    Require(again.Serialise() == doc.Serialise());
    std::vector<std::string> sections = doc.Sections();
    Require(again.Sections() == sections);
    for (const std::string& section : sections) {
        std::vector<std::string> keys = doc.Keys(section);
        Require(again.Keys(section) == keys);
        for (const std::string& key : keys) {
            Require(doc.Get(section, key).has_value());
            Require(again.Get(section, key) == doc.Get(section, key));
        }
    }
}

// A value from the input's first bytes that reads back as written: no line
// breaks, no blanks or quotes at its ends.
std::string ValueFrom(const uint8_t* data, size_t size) {
    std::string value = "v";
    for (size_t i = 0; i < size && i < 8; ++i) {
        char c = static_cast<char>(data[i]);
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '"' && c != '\'' && c != '\0')
            value += c;
    }
    return value;
}

void EditAndCheck(IniDocument& doc, const std::string& section, const std::string& key,
                  const std::string& value) {
    if (!IniDocument::ValidSection(section) || !IniDocument::ValidKey(key)) return;
    doc.Set(section, key, value);
    Require(doc.Get(section, key) == value);
    RequireSameLookups(doc);
    doc.DeleteKey(section, key);
    Require(!doc.Get(section, key).has_value());
    RequireSameLookups(doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    IniDocument doc = IniDocument::Parse(bytes);
    Require(doc.Serialise() == bytes);
    RequireSameLookups(doc);

    std::string value = ValueFrom(data, size);
    std::vector<std::string> sections = doc.Sections();
    EditAndCheck(doc, "Fuzz", "Key", value);
    for (const std::string& section : sections) {
        std::vector<std::string> keys = doc.Keys(section);
        EditAndCheck(doc, section, "New", value);
        if (!keys.empty()) EditAndCheck(doc, section, keys.front(), value);
    }
    if (!sections.empty()) {
        doc.DeleteSection(sections.front());
        Require(doc.Keys(sections.front()).empty());
        RequireSameLookups(doc);
    }
    return 0;
}
