// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/shown_numbers.h"

#include "model/number_text.h"
#include "ui/shared/texts.h"

#include <QDateTime>

#include <QLocale>

// Formats numbers through the model's text functions, passing the default locale's decimal point,
// read afresh at each call.
QString NumberText(long double value)
{
    return QString::fromStdString(FloatToText(value, QLocale().decimalPoint().toStdString()));
}

QString FixedNumberText(double value, int decimals)
{
    return QString::fromStdString(FixedText(value, decimals, QLocale().decimalPoint().toStdString()));
}

QString DateTimeText(const QDateTime& when)
{
    //: A date and time, in the form QDateTime::toString takes, or "short" for the desktop's own short form
    const QString format = Texts::tr("dd.MM.yyyy, HH:mm");
    return format == QLatin1String("short") ? QLocale().toString(when, QLocale::ShortFormat) : when.toString(format);
}
