#include "framework/QevCheckBox.h"

QevCheckBox::QevCheckBox() {
    className = "BUTTON";
    style = DefaultStyle;
}

QevCheckBox::~QevCheckBox() = default;
