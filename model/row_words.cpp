// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_words.h"
#include "model/number_text.h"

// Builds the wording of the note and pairing cells from templates the caller supplies, so that the
// same rules serve differently worded tables. NoteWordsOf and PairingWordsOf choose the parts and
// join them, and Arguments fills in the numbers in one pass over the template.
std::string Arguments(const std::string& format, const std::string& first, const std::string& second)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A '%' at the end, or before anything but 1 or 2, is copied as it stands. The length test
        // comes first, so the next character is read only where there is one.
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == '1' || format[i + 1] == '2')) {
            text += format[i + 1] == '1' ? first : second;
            // Skips the digit too: "%1/%2" with 4 and 3 gives "4/3".
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

namespace {

std::string NoteOnly(const TRowCells& row, const TNoteWords& words)
{
    switch (row.Note) {
    case TRowNote::None:
        return {};
    case TRowNote::Moving:
        return words.Moving;
    case TRowNote::MovingCounted:
        return words.MovingCounted;
    case TRowNote::NotInEstimate:
        return words.NotInEstimate;
    case TRowNote::Unwatched:
        return words.Unwatched;
    case TRowNote::WatchedTooBriefly:
        return words.WatchedTooBriefly;
    case TRowNote::CountsOnce:
        return Arguments(words.CountsOnce, std::to_string(row.CountsOnceWith));
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace

// The correction stands alone where there is no other note, and otherwise follows it after "; ".
std::string NoteWordsOf(const TRowCells& row, const TNoteWords& words)
{
    std::string note = NoteOnly(row, words);
    // Watched too briefly says enough of the drift: the row stays out whatever its charge.
    if (row.FormulaCharge && row.Note != TRowNote::WatchedTooBriefly)
        note += (note.empty() ? "" : "; ") + words.DriftCorrected;
    return note;
}

// Either part may be missing, and with neither the cell stays empty. The multiples need a pairing,
// so they never stand without it.
std::string PairingWordsOf(const std::optional<TPairing>& pairing, TChargeAfterXrays afterXrays, bool withCharges,
                           const TPairingWords& words, const std::string& decimalSeparator)
{
    std::string text;
    if (pairing) {
        const TShownNumber ratio = ShownRatio(*pairing);
        text = Arguments(words.Pairing, std::to_string(pairing->EarlierNumber),
                         FixedText(ratio.Value, ratio.Decimals, decimalSeparator));
        // No fraction where a charge rounds to no whole e (at the input limits): "0/0" says nothing.
        if (withCharges && pairing->Multiple != 0 && pairing->EarlierMultiple != 0)
            text += Arguments(words.Multiples, std::to_string(pairing->Multiple), std::to_string(pairing->EarlierMultiple));
    }
    // The separator goes in only when pairing words stand before the verdict.
    if (afterXrays != TChargeAfterXrays::NotIrradiated)
        text += (text.empty() ? "" : words.Between) +
            (afterXrays == TChargeAfterXrays::Changed ? words.XraysChanged : words.XraysUnchanged);
    return text;
}
