// Reaches into the platform past its API header.
#include "platform/gdi/FontTable.h"
#include <platform_ext.h>
#include "support/PathStrings.h"
#include <windows.h>
