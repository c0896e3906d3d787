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
const QString kRadiusFixedKey = QStringLiteral("Lehrkraft/RadiusFest");

// The user's own file, without the system-wide one behind it.
QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kName, kName);
}

bool IsOn(const QVariant& value)
{
    return value.isValid() && (value.toString().trimmed().toLower() == QLatin1String("true") ||
                               value.toString().trimmed() == QLatin1String("1"));
}

// A key's value from the system-wide preset where it is a valid choice.
QVariant Preset(const QString& key, const std::function<bool(const QVariant&)>& valid)
{
    const QSettings system(QSettings::NativeFormat, QSettings::SystemScope, kName, kName);
    if (const QVariant value = system.value(key); value.isValid() && valid(value))
        return value;
    return {};
}

#ifdef Q_OS_WIN
QString g_fixedPresetFile; // the preset lives in the registry, which no variable of a user's moves
#else
// The system-wide folder of XDG_CONFIG_DIRS is any folder a user names before starting the
// program; the preset in the system's own place counts as well, so that no pupil undoes a lock so.
QString g_fixedPresetFile = QStringLiteral("/etc/xdg/Zerbanik/Zerbanik.conf");
#endif

// A key's value from the preset in the system's own place where it is a valid choice.
QVariant FixedPreset(const QString& key, const std::function<bool(const QVariant&)>& valid)
{
    if (g_fixedPresetFile.isEmpty())
        return {};
    const QSettings fixed(g_fixedPresetFile, QSettings::IniFormat);
    if (const QVariant value = fixed.value(key); value.isValid() && valid(value))
        return value;
    return {};
}

// A lock of the teacher's: on where either preset turns it on.
bool Locked(const QString& key, const std::function<bool(const QVariant&)>& valid)
{
    return IsOn(Preset(key, valid)) || IsOn(FixedPreset(key, valid));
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

// A choice the teacher may lock: while `locked`, the preset's (the system's own place first, a folder
// named by a user second), else the user's own over the preset.
QVariant Held(bool locked, const QString& key, const std::function<bool(const QVariant&)>& valid)
{
    if (!locked)
        return Chosen(key, valid);
    const QVariant fixed = FixedPreset(key, valid);
    return fixed.isValid() ? fixed : Preset(key, valid);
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

} // namespace

TTeacherChoices LoadTeacherChoices()
{
    TTeacherChoices choices;
    choices.ChargesHidden = Locked(kChargesHiddenKey, IsSwitch);
    choices.XRaySourceOff = Locked(kXRayOffKey, IsSwitch);
    choices.PaceFixed = Locked(kPaceFixedKey, IsSwitch);
    if (const QVariant slowMotion = Held(choices.PaceFixed, kSlowMotionKey, IsSlowMotion); slowMotion.isValid())
        choices.SlowMotion = slowMotion.toString().trimmed().toInt();
    choices.RadiusFixed = Locked(kRadiusFixedKey, IsSwitch);
    if (const QVariant show = Held(choices.RadiusFixed, kShowRadiusKey, IsSwitch); show.isValid())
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

void UseFixedPresetFileForTests(const QString& path)
{
    g_fixedPresetFile = path;
}

QString TeacherChoicesFile()
{
    return UserSettings().fileName();
}

bool RememberScaleLines(bool lines)
{
    return Remember(kScaleLinesKey, lines);
}
