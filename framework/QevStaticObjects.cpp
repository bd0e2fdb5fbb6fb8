// The framework's objects of static lifetime, defined in one place because
// their order matters: C++ builds them in this order before main and destroys
// them in the reverse order after it, so the frame window class is
// unregistered only after both registries are gone. The profile object comes
// before them all: asking for it here builds it first, so it is destroyed last.
#include "framework/QevFrameWindowClass.h"
#include "framework/QevWindowRegistry.h"
#include "support/QevProfile.h"

namespace {
QevProfile& profileBuiltFirst = Profile();
}  // namespace

QevFrameWindowClass frameWindowClass;
QevWindowRegistry frameRegistry;
QevWindowRegistry subclassRegistry;
