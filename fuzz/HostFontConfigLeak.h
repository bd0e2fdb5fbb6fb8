// For fuzz targets that draw text: the host's font configuration library,
// loaded when a stock face is first drawn from a host font, keeps parts of
// its configuration it never frees. The leak checker is told to pass over
// that library (its stacks end inside it, which has no frame pointers, so it
// is named as a whole). Include in the target's one source file only.
#ifndef GLYVANT_FUZZ_HOST_FONT_CONFIG_LEAK_H
#define GLYVANT_FUZZ_HOST_FONT_CONFIG_LEAK_H

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

#endif
