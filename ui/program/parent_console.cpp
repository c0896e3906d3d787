// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/parent_console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

// Attaches to the console of the starting program and reopens stdout and stderr on it, unless
// standard output already leads somewhere.
void PrintToParentConsole()
{
    // Output already led somewhere (a file, a pipe) stays there.
    const auto led = [](DWORD which) {
        const HANDLE handle = ::GetStdHandle(which);
        // A null or invalid handle counts as leading nowhere.
        return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
    };
    if (led(STD_OUTPUT_HANDLE) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    (void)!std::freopen("CONOUT$", "w", stdout);
    (void)!std::freopen("CONOUT$", "w", stderr);
}
#else
void PrintToParentConsole() {}
#endif
