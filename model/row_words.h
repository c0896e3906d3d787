// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/row_cells.h"
#include "model/row_pairing.h"

#include <optional>
#include <string>

// The words a table puts into a row's note and pairing cells. The log window and the CSV export
// word them differently (the window beside a tick box and tooltips, the file on its own), but
// which words stand where is decided here once.
struct TNoteWords {
    std::string Moving;
    std::string MovingCounted;
    std::string NotInEstimate;
    std::string Unwatched;
    std::string WatchedTooBriefly;
    std::string CountsOnce; // "%1": the number of the row that counts
    std::string DriftCorrected; // after any other note but WatchedTooBriefly, behind "; ": the charge is
                                // corrected for the watched drift
};
struct TPairingWords {
    std::string Pairing;    // "%1": the earlier row's number, "%2": the ratio of the voltages
    std::string Multiples;  // after it, with the charges: "%1": n of this row, "%2": of the earlier
    std::string XraysChanged;
    std::string XraysUnchanged;
    std::string Between;    // between the pairing and the X-rays' verdict
};

std::string NoteWordsOf(const TRowCells& row, const TNoteWords& words);
// `decimalSeparator`: for the ratio.
std::string PairingWordsOf(const std::optional<TPairing>& pairing, TChargeAfterXrays afterXrays, bool withCharges,
                           const TPairingWords& words, const std::string& decimalSeparator);
// `format` with "%1" and "%2" replaced (each where it stands; a replacement is not looked into).
std::string Arguments(const std::string& format, const std::string& first, const std::string& second = {});
