// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/teacher_choices.h"

#include "model/steady_pace.h"

#include <QSettings>

#include <algorithm>
#include <functional>

namespace {

const QString kSlowMotionKey = QStringLiteral("Messwerkzeuge/Zeitlupe");
const QString kShowRadiusKey = QStringLiteral("Messwerkzeuge/RadiusAnzeigen");
const QString kName = QStringLiteral("Zerbanik");
const QString kScaleLinesKey = QStringLiteral("Lupe/MitLinien");
const QString kChargesHiddenKey = QStringLiteral("Lehrkraft/LadungenAusblenden");
const QString kXRayOffKey = QStringLiteral("Lehrkraft/RoentgenquelleAus");
const QString kPaceFixedKey = QStringLiteral("Lehrkraft/ZeitlupeFest");

// The user's own file, without the system-wide one behind it.
QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kName, kName);
}

// A key's value from the system-wide preset where it is a valid choice.
QVariant Preset(const QString& key, const std::function<bool(const QVariant&)>& valid)
{
    const QSettings system(QSettings::NativeFormat, QSettings::SystemScope, kName, kName);
    if (const QVariant value = system.value(key); value.isValid() && valid(value))
        return value;
    return {};
}

// A key's value from the user's file where it is a valid choice, else from the system-wide preset
// where that is: a typing error in either file is no choice and hides nothing behind it.
QVariant Chosen(const QString& key, const std::function<bool(const QVariant&)>& valid)
{
    QSettings user = UserSettings();
    user.setFallbacksEnabled(false);
    if (const QVariant value = user.value(key); value.isValid() && valid(value))
        return value;
    return Preset(key, valid);
}

bool IsSlowMotion(const QVariant& value)
{
    bool number = false;
    const int k = value.toString().trimmed().toInt(&number);
    return number && (k == 0 || std::ranges::find(kSlowMotionChoices, k) != std::end(kSlowMotionChoices));
}

bool IsSwitch(const QVariant& value)
{
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("false") || text == QLatin1String("1") ||
        text == QLatin1String("0");
}

// Writes one choice; false when the file cannot take it (a folder in its place, no permission).
bool Remember(const QString& key, const QVariant& value)
{
    QSettings settings = UserSettings();
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool IsOn(const QVariant& value)
{
    return value.isValid() && (value.toString().trimmed().toLower() == QLatin1String("true") ||
                               value.toString().trimmed() == QLatin1String("1"));
}

} // namespace

TTeacherChoices LoadTeacherChoices()
{
    TTeacherChoices choices;
    choices.ChargesHidden = IsOn(Preset(kChargesHiddenKey, IsSwitch));
    choices.XRaySourceOff = IsOn(Preset(kXRayOffKey, IsSwitch));
    choices.PaceFixed = IsOn(Preset(kPaceFixedKey, IsSwitch));
    const QVariant slowMotion = choices.PaceFixed ? Preset(kSlowMotionKey, IsSlowMotion) : Chosen(kSlowMotionKey, IsSlowMotion);
    if (slowMotion.isValid())
        choices.SlowMotion = slowMotion.toString().trimmed().toInt();
    if (const QVariant show = Chosen(kShowRadiusKey, IsSwitch); show.isValid())
        choices.ShowRadius = IsOn(show);
    if (const QVariant lines = Chosen(kScaleLinesKey, IsSwitch); lines.isValid())
        choices.ScaleLines = IsOn(lines);
    return choices;
}

bool RememberSlowMotion(int slowMotion)
{
    return Remember(kSlowMotionKey, slowMotion);
}

bool RememberShowRadius(bool show)
{
    return Remember(kShowRadiusKey, show);
}

QString TeacherChoicesFile()
{
    return UserSettings().fileName();
}

bool RememberScaleLines(bool lines)
{
    return Remember(kScaleLinesKey, lines);
}
