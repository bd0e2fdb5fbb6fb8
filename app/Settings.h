// The seven values Glyvant keeps between runs in its private INI file.
#ifndef GLYVANT_APP_SETTINGS_H
#define GLYVANT_APP_SETTINGS_H

#include <windows.h>

struct Settings {
    int16_t x;
    int16_t y;
    char source[256];
    char target[256];
    int16_t copy;
    char text[256];
    int16_t size;
};

// The section of the private INI file that holds them.
extern const char SettingsSection[];
// The sample text of a first run.
extern const char DefaultSampleText[];

// Each key of settings from the file, falling back to defaults' field:
// numbers with their sign, the two directories in their normal form (one
// that cannot be a DOS directory gives the default's).
void ReadSettings(Settings& settings, const Settings& defaults);
// All seven keys; failures are not looked at.
void WriteSettings(const Settings& settings);

#endif
