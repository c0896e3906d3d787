// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"
#include "model/measurements_csv.h"
#include "model/row_cells.h"
#include "model/row_pairing.h"
#include "model/row_schema.h"
#include "model/row_words.h"
#include "model/rows_in_estimate.h"

#include <optional>
#include <string>
#include <vector>

// One cell of an exported table: a number with the decimals the table shows it with, words, or
// nothing (both empty).
struct TTableCell {
    std::optional<TShownNumber> Number;
    std::string Words;
};

// The number a column holds for a row (`cells` are the row's as RowCells gives them), with its
// decimals; none where the column holds words, or nothing for this row. Every table that shows a
// number column shows this.
std::optional<TShownNumber> RowNumber(const TMeasurement& m, const TRowCells& cells, TRowColumn column);

// The log's rows as the exports give them, column by column: what each column holds is decided
// here once, and the CSV writes the cells as text, the spreadsheet the numbers as numbers.
class TRowTable {
public:
    // `decimalSeparator`: for numbers within words (a pairing's ratio).
    TRowTable(const std::vector<TMeasurement>& rows, bool withCharges, const TCsvTexts& texts,
              std::string decimalSeparator);
    std::size_t Size() const { return m_rows.size(); }
    // The cells of row `row` in the given columns (into `cells`, which it clears first).
    void Cells(std::size_t row, const std::vector<TRowColumn>& columns, std::vector<TTableCell>& cells) const;

private:
    const std::vector<TMeasurement>& m_rows;
    bool m_withCharges;
    const TCsvTexts& m_texts;
    std::string m_decimalSeparator;
    int m_voltageDecimals;
    std::vector<std::size_t> m_repeats;
    std::vector<TLeftOut> m_reasons;
    std::vector<std::optional<TPairing>> m_pairings;
    TNoteWords m_noteWords;
    TPairingWords m_pairingWords;
};
