// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/desktop_session.h"

#include <QDir>
#include <QtGlobal>

// Works on the environment itself, so whatever looks up a standard path afterwards finds the
// corrected values; the removal therefore has to come first. A variable for one folder is kept or
// dropped whole, a list is filtered entry by entry. The display check changes nothing and goes by
// variables and arguments alone, without trying to connect.
void IgnoreRelativeXdgPaths()
{
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && !QDir::isAbsolutePath(value))
            qunsetenv(name);
    }
    for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        QStringList kept;
        for (const QString& path : qEnvironmentVariable(name).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (QDir::isAbsolutePath(path))
                kept << path;
        // Of "share:/usr/share" only "/usr/share" stays. With nothing left the variable is
        // removed, so that the default applies.
        if (kept.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, kept.join(QLatin1Char(':')).toLocal8Bit());
    }
}

bool HasDisplay(const QStringList& arguments)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    // The "=" is part of the prefix so that "-platformtheme=x" does not count.
    for (const QString& argument : arguments)
        if (argument == QLatin1String("-platform") || argument.startsWith(QLatin1String("-platform=")) ||
            argument == QLatin1String("--platform") || argument.startsWith(QLatin1String("--platform=")))
            return true;
    return false;
}
