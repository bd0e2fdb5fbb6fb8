// A header of the panel that reaches into the program beside it: only the
// first include breaks the layering.
#include "app/BrowserWindow.h"
#include "fonts/RemoveFont.h"
