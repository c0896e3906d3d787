// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/row_column_titles.h"
#include "ui/shared/texts.h"

#include <iterator>

namespace {

struct TTitle {
    TRowColumn Column;
    const char* Screen;
    const char* File; // nullptr: as on the screen
};

// One title for each column, in the order of the columns.
constexpr TTitle kTitles[]{
    {TRowColumn::Number, QT_TRANSLATE_NOOP("Zerbanik", "Nr."), nullptr},
    {TRowColumn::Voltage, QT_TRANSLATE_NOOP("Zerbanik", "U in V"), nullptr},
    {TRowColumn::Radius, QT_TRANSLATE_NOOP("Zerbanik", "r in µm"), nullptr},
    {TRowColumn::Charge, QT_TRANSLATE_NOOP("Zerbanik", "q in 10⁻¹⁹ C"), QT_TRANSLATE_NOOP("Zerbanik", "q in 10^-19 C")},
    {TRowColumn::Multiple, QT_TRANSLATE_NOOP("Zerbanik", "q/e"), nullptr},
    {TRowColumn::Drift, QT_TRANSLATE_NOOP("Zerbanik", "Drift in µm/s"), nullptr},
    {TRowColumn::Note, QT_TRANSLATE_NOOP("Zerbanik", "Hinweis"), nullptr},
    {TRowColumn::RadiusFrom, QT_TRANSLATE_NOOP("Zerbanik", "r aus"), nullptr},
    {TRowColumn::FallTime, QT_TRANSLATE_NOOP("Zerbanik", "Fallzeit in s"), nullptr},
    {TRowColumn::FallGaps, QT_TRANSLATE_NOOP("Zerbanik", "Linienabstände"), nullptr},
    {TRowColumn::InEstimate, QT_TRANSLATE_NOOP("Zerbanik", "in der Schätzung"), nullptr},
    {TRowColumn::SameDroplet, QT_TRANSLATE_NOOP("Zerbanik", "gleiches Tröpfchen"), nullptr},
    //: The σ of a mean drift watched under Brownian motion.
    {TRowColumn::DriftUncertainty, QT_TRANSLATE_NOOP("Zerbanik", "± Drift in µm/s"), nullptr},
    //: The charge as the floating formula gives it, beside q corrected for the watched drift.
    {TRowColumn::FormulaCharge, QT_TRANSLATE_NOOP("Zerbanik", "q nach Formel in 10⁻¹⁹ C"),
     QT_TRANSLATE_NOOP("Zerbanik", "q nach Formel in 10^-19 C")},
    //: The last column of a CSV export: the row's notes as codes for programs, the same in every language.
    {TRowColumn::Codes, QT_TRANSLATE_NOOP("Zerbanik", "Kennungen"), nullptr},
};
constexpr bool EveryColumnInOrder()
{
    if (std::size(kTitles) != std::size(kRowColumns))
        return false;
    for (std::size_t i = 0; i < std::size(kTitles); ++i)
        if (static_cast<std::size_t>(kTitles[i].Column) != i)
            return false;
    return true;
}
static_assert(EveryColumnInOrder(), "each column has its title, in the columns' order");

} // namespace

QString RowColumnTitle(TRowColumn column, const std::function<QString(const char*)>& translate, bool inFile)
{
    const TTitle& title = kTitles[static_cast<std::size_t>(column)];
    return translate(inFile && title.File ? title.File : title.Screen);
}

QString RowColumnTitle(TRowColumn column)
{
    return RowColumnTitle(column, [](const char* source) { return Texts::tr(source); }, false);
}
