#include "framework/QevVersion.h"

const char* QevVersion() {
    return "ZIRI 3.19941122145805";
}
