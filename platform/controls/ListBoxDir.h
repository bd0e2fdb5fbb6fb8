// The entries LB_DIR and CB_DIR add for a path text and DDL_ attributes,
// read from the DOS view: files in lower case, "[dir]", "[..]" below a
// root, and "[-x-]" for each drive.
#ifndef GLYVANT_PLATFORM_CONTROLS_LIST_BOX_DIR_H
#define GLYVANT_PLATFORM_CONTROLS_LIST_BOX_DIR_H

#include <windows.h>

#include <string>
#include <vector>

namespace platform::controls {

// Fills `entries` in listing order. Returns 0, or the DOS error code when
// its directory cannot be read (nothing is listed then).
int DirectoryEntries(const std::string& pathText, UINT attributes, std::vector<std::string>& entries);

// Whether an 8.3 name matches a DOS wildcard pattern ("*.*", "*.TTF", "A?C"),
// compared as DOS does: both padded to name and extension fields.
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace platform::controls

#endif
