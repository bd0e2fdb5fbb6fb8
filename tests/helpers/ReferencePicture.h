// A picture of the screen compared, byte for byte, with a reference picture
// that a person has looked at. The platform's pixels and its PNG encoder are
// both deterministic, so equal screens give equal files. A picture that
// differs is kept where it was written for a person to look at;
// GLYVANT_UPDATE_PICTURES=1 makes it the new reference instead.
#ifndef GLYVANT_TESTS_REFERENCE_PICTURE_H
#define GLYVANT_TESTS_REFERENCE_PICTURE_H

#include <string>

namespace testhelp {

// The folder "reference/" beside a test source file (pass __FILE__).
std::string ReferenceDirBeside(const char* sourceFile);

// True when GLYVANT_UPDATE_PICTURES=1 asks for new references.
bool UpdatingPictures();

// Compares the PNG file at `written` with `reference`, adding a test failure
// that names both when they differ or the reference is missing; the written
// file is removed when it matches. When updating, `written` replaces the
// reference.
void ExpectLikeReference(const std::string& written, const std::string& reference);

}  // namespace testhelp

#endif
