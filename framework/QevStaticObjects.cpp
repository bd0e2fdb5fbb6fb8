// The framework's objects of static lifetime, defined in one place because
// their order matters: C++ builds them in this order before main and destroys
// them in the reverse order after it, so the frame window class is
// unregistered only after both registries are gone.
#include "framework/QevFrameWindowClass.h"
#include "framework/QevWindowRegistry.h"

QevFrameWindowClass frameWindowClass;
QevWindowRegistry frameRegistry;
QevWindowRegistry subclassRegistry;
