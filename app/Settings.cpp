// The settings file: its keys, the defaults of a first run, reading them at
// creation and writing them when the main window is destroyed.
#include "app/Settings.h"

#include "app/BrowserWindow.h"
#include "support/DosServices.h"
#include "support/FormatText.h"
#include "support/QevProfile.h"

#include <cstring>

const char SettingsSection[] = "Glyvant Settings";
const char DefaultSampleText[] = "The quick brown fox jumped over the lazy dog.";

namespace {

// One key of the section and the field it travels in: an integer or a text.
struct SettingKey {
    LPCSTR key;
    int16_t Settings::*number;
    char (Settings::*text)[256];
};

// In the order the keys are read and written.
const SettingKey kKeys[] = {
    {"X", &Settings::x, nullptr},
    {"Y", &Settings::y, nullptr},
    {"Source", nullptr, &Settings::source},
    {"Target", nullptr, &Settings::target},
    {"Copy", &Settings::copy, nullptr},
    {"Text", nullptr, &Settings::text},
    {"Size", &Settings::size, nullptr},
};

}  // namespace

void ReadSettings(Settings& settings, const Settings& defaults) {
    QevProfile& profile = Profile();
    for (const SettingKey& k : kKeys) {
        if (k.number)
            settings.*k.number =
                static_cast<int16_t>(profile.ReadInt(SettingsSection, k.key, defaults.*k.number));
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
    std::strcpy(defaults.text, DefaultSampleText);
    defaults.size = 16;
    ReadSettings(settings, defaults);
}

void BrowserWindow::OnDestroy() {
    Settings settings;
    RECT rect;
    GetWindowRect(handle, &rect);
    settings.x = static_cast<int16_t>(rect.left);
    settings.y = static_cast<int16_t>(rect.top);
    std::strcpy(settings.source, sourcePath);
    std::strcpy(settings.target, targetPath);
    settings.copy = static_cast<int16_t>(SendMessage(copyCheck.GetHandle(), BM_GETCHECK, 0, 0));
    std::strncpy(settings.text, sampleText, sizeof settings.text - 1);
    settings.text[sizeof settings.text - 1] = 0;
    settings.size = sampleSize;
    WriteSettings(settings);
    WinHelp(handle, Profile().HelpPath(), HELP_QUIT, 0);
}
