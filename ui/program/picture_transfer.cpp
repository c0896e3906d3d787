// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/picture_transfer.h"

#include <QByteArray>
#include <QtGlobal>

// Turns shared memory off through the environment; even an empty value already set stays.
void SendPicturesOverConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}
