#include "support/QevObject.h"

QevObject::~QevObject() = default;
