// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurements_workbook.h"
#include "storage/durable_file.h"

#include <string>
#include <vector>

// Writes the sheets as an Office Open XML workbook (.xlsx): numbers as numbers, shown with the
// decimals each cell asks for in any spreadsheet and locale; each sheet's first row (its titles) in
// bold and held in view. Written durably, as every file of the program: only an ordinary file is
// written or replaced, and only once the whole workbook has reached the disk. A sheet with more
// rows than a workbook holds fails with EFBIG, before anything is written.
TWriteResult WriteXlsxFile(const std::string& path, const std::vector<TSheet>& sheets,
                           const TFileCalls& calls = SystemFileCalls());
