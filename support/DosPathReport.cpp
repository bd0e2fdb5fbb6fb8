#include "support/DosPathReport.h"

const char PathTooLongReport[] = "Path too long";

std::string NotADosNameReport(const std::string& name) { return "Not a DOS name: " + name; }
