// SPDX-License-Identifier: GPL-3.0-or-later
// What both systems' ways of hearing the end share (the rest: termination_signals_posix.cpp and
// termination_signals_windows.cpp).
#include "ui/program/termination_signals.h"

void TTerminationSignals::Deliver(int signal)
{
    if (m_last != 0)
        return; // the first one decides; the program is ending already
    m_last = signal;
    emit Received(signal);
}
