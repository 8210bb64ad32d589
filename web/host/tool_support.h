// What both native tools share: one command-line argument, the window built
// off screen unless a platform is asked for, and files written whole.
#pragma once

#include <QFile>
#include <QtGlobal>
#include <cstdio>

// True when exactly one argument was given; otherwise prints the usage.
inline bool HasOneArgument(int argc, char* argv[], const char* argumentName) {
    if (argc == 2) return true;
    std::fprintf(stderr, "usage: %s %s\n", argv[0], argumentName);
    return false;
}

// Call before creating the application.
inline void PreferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Opens `file` for writing from scratch; on failure says why.
inline bool OpenForWriting(QFile& file) {
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
    return false;
}
