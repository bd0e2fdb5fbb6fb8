// A header of the lowest layer that reaches up and into the host: each
// include here breaks the layering and must be reported.
#include "fonts/FontEntry.h"
#include <png.h>
#include <string>
