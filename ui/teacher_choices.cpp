// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/teacher_choices.h"

#include "model/steady_pace.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString kSlowMotionKey = QStringLiteral("Messwerkzeuge/Zeitlupe");
const QString kShowRadiusKey = QStringLiteral("Messwerkzeuge/RadiusAnzeigen");

// The user's file, falling back to the system-wide one for every key the user has not set.
QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zerbanik"), QStringLiteral("Zerbanik"));
}

} // namespace

TTeacherChoices LoadTeacherChoices()
{
    const QSettings settings = Settings();
    TTeacherChoices choices;
    const int slowMotion = settings.value(kSlowMotionKey, 0).toInt();
    // A value that is no choice (a typing error in a preset) leaves the original pace.
    if (std::ranges::find(kSlowMotionChoices, slowMotion) != std::end(kSlowMotionChoices))
        choices.SlowMotion = slowMotion;
    choices.ShowRadius = settings.value(kShowRadiusKey, true).toBool();
    return choices;
}

void RememberSlowMotion(int slowMotion)
{
    Settings().setValue(kSlowMotionKey, slowMotion);
}

void RememberShowRadius(bool show)
{
    Settings().setValue(kShowRadiusKey, show);
}
