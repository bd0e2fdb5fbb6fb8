#include "framework/QevListBox.h"

QevListBox::QevListBox() {
    className = "LISTBOX";
    style = DefaultStyle;
}

QevListBox::~QevListBox() = default;
