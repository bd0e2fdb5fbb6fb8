#include "framework/QevEdit.h"

QevEdit::QevEdit() {
    className = "EDIT";
    style = DefaultStyle;
}

QevEdit::~QevEdit() = default;
