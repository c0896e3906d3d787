// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/message_pump.h"

#include <QCoreApplication>

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
