// BUTTON, EDIT and STATIC: styles, messages and notifications.
// Included by win_user.h; do not include directly.
#ifndef GLYVANT_PLATFORM_WIN_CONTROLS_BASIC_H
#define GLYVANT_PLATFORM_WIN_CONTROLS_BASIC_H

#endif
