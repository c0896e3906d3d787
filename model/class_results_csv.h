// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_results.h"
#include "model/measurements_csv.h"

#include <string>
#include <string_view>
#include <vector>

// Every reading of the class as CSV: each line led by its group's name and whether the group counts
// in the class's estimate (texts.Yes or texts.No), then the columns of a group's own export with its
// charges. The groups in the order given; the header line's first two cells are the given titles,
// the keys line's these two keys.
inline constexpr std::string_view kGroupKey = "group";
inline constexpr std::string_view kInClassEstimateKey = "in_class_estimate";
std::string ClassReadingsToCsv(const std::vector<TGroupLog>& groups, const std::string& decimalSeparator,
                               const TCsvTexts& texts, const std::string& groupTitle,
                               const std::string& includedTitle);
