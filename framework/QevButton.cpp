#include "framework/QevButton.h"

QevButton::QevButton() {
    className = "BUTTON";
    style = DefaultStyle;
}

QevButton::~QevButton() = default;
