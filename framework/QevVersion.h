// The library's version stamp.
#ifndef GLYVANT_FRAMEWORK_QEV_VERSION_H
#define GLYVANT_FRAMEWORK_QEV_VERSION_H

const char* QevVersion();

#endif
