// The settings file: its keys, the defaults of a first run, reading them at
// creation and writing them when the main window is destroyed.
#include "app/Settings.h"

#include "app/BrowserWindow.h"
#include "support/DosPath.h"
#include "support/DosServices.h"
#include "support/FormatText.h"
#include "support/QevProfile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

const char SettingsSection[] = "Glyvant Settings";
const char DefaultSampleText[] = "The quick brown fox jumped over the lazy dog.";

namespace {

// One key of the section and the field it travels in: a number (with the
// least value it takes; one below gives the default), a directory or a text.
struct SettingKey {
    LPCSTR key;
    int16_t Settings::*number;
    int16_t least;
    char (Settings::*text)[256];
    bool directory;
};

// In the order the keys are read and written. A position may be negative; a
// copy option or a point size may not (a negative size would make a font
// hundreds of pixels high).
const SettingKey kKeys[] = {
    {"X", &Settings::x, INT16_MIN, nullptr, false},
    {"Y", &Settings::y, INT16_MIN, nullptr, false},
    {"Source", nullptr, 0, &Settings::source, true},
    {"Target", nullptr, 0, &Settings::target, true},
    {"Copy", &Settings::copy, 0, nullptr, false},
    {"Text", nullptr, 0, &Settings::text, false},
    {"Size", &Settings::size, 0, nullptr, false},
};

// A signed decimal: blanks, an optional sign and the digits that follow;
// no digits give 0, as the profile's integer reader gives. Held to the
// 16-bit range.
int16_t ParseNumber(LPCSTR text) {
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value <= 32768) value = value * 10 + (*text - '0');
    if (negative) value = -value;
    return static_cast<int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}

// The profile's integer reader takes digits only and drops a minus sign, so
// a number is read as its text.
int16_t ReadNumber(QevProfile& profile, LPCSTR key, int16_t fallback) {
    char fallbackText[8];
    std::snprintf(fallbackText, sizeof fallbackText, "%d", int(fallback));
    char text[64];
    profile.ReadString(SettingsSection, key, fallbackText, text, sizeof text);
    return ParseNumber(text);
}

// A stored directory in its normal form; one that cannot be a DOS directory
// gives the fallback's (which is kept as it is where even that fails).
void ReadDirectory(QevProfile& profile, LPCSTR key, LPCSTR fallback, char (&out)[256]) {
    char stored[sizeof out];
    profile.ReadString(SettingsSection, key, fallback, stored, sizeof stored);
    if (NormalizeDosDirectory(stored, nullptr, out, sizeof out)) return;
    if (NormalizeDosDirectory(fallback, nullptr, out, sizeof out)) return;
    std::snprintf(out, sizeof out, "%s", fallback);
}

}  // namespace

void ReadSettings(Settings& settings, const Settings& defaults) {
    QevProfile& profile = Profile();
    for (const SettingKey& k : kKeys) {
        if (k.number) {
            int16_t value = ReadNumber(profile, k.key, defaults.*k.number);
            settings.*k.number = value < k.least ? defaults.*k.number : value;
        } else if (k.directory)
            ReadDirectory(profile, k.key, defaults.*k.text, settings.*k.text);
        else
            profile.ReadString(SettingsSection, k.key, defaults.*k.text, settings.*k.text,
                               sizeof(settings.*k.text));
    }
}

void WriteSettings(const Settings& settings) {
    QevProfile& profile = Profile();
    for (const SettingKey& k : kKeys) {
        if (k.number)
            profile.WriteInt(SettingsSection, k.key, settings.*k.number);
        else
            profile.WriteString(SettingsSection, k.key, settings.*k.text);
    }
}

void BrowserWindow::LoadSettings(Settings& settings) {
    Settings defaults;
    defaults.x = 32;
    defaults.y = 32;
    char directory[65];
    WORD drive = DosGetDrive();
    DosGetCurDir(directory, drive);
    FormatText(defaults.source, "%c:%s", unsigned('a' + drive - 1), directory);
    GetSystemDirectory(defaults.target, sizeof defaults.target);
    defaults.copy = 1;
    std::snprintf(defaults.text, sizeof defaults.text, "%s", DefaultSampleText);
    defaults.size = 16;
    ReadSettings(settings, defaults);
}

void BrowserWindow::OnDestroy() {
    Settings settings;
    RECT rect;
    GetWindowRect(handle, &rect);
    settings.x = static_cast<int16_t>(rect.left);
    settings.y = static_cast<int16_t>(rect.top);
    std::snprintf(settings.source, sizeof settings.source, "%s", sourcePath);
    std::snprintf(settings.target, sizeof settings.target, "%s", targetPath);
    settings.copy = static_cast<int16_t>(SendMessage(copyCheck.GetHandle(), BM_GETCHECK, 0, 0));
    std::snprintf(settings.text, sizeof settings.text, "%s", sampleText.get());
    settings.size = sampleSize;
    WriteSettings(settings);
    WinHelp(handle, Profile().HelpPath(), HELP_QUIT, 0);
}
