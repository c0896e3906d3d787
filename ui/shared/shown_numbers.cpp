// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/shown_numbers.h"

#include "model/number_text.h"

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
