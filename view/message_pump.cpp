// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/message_pump.h"

#include <QCoreApplication>

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The event dispatcher holds posted events back while one of its own handlers is still running
    // (a motion loop started by a queued call runs inside one): deliver those too.
    QCoreApplication::sendPostedEvents();
}
