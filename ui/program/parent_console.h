// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program for the windows of Windows has no console of its own: what --help, --version or a
// wrong option print went nowhere when it was started from a command prompt. This connects the
// standard output and error to the console of the program that started it, where there is one.
// Elsewhere the output is the terminal's already: nothing to do.
void PrintToParentConsole();
