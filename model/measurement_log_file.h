// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The recovery copy of the measurement log: every row with all its fields, exactly (numbers as
// hexadecimal floating point), the next row number and when it was written. Plain text, a
// version line first and a checksum last, so that a cut or foreign file is recognised.
// The longest line a row can take (every field at its longest, as a test checks), and so the
// largest file a log of kHighestRowNumber rows can be: what is written can always be read back.
inline constexpr std::size_t kLongestRowLine = 220;
inline constexpr std::size_t kLargestSavedLog = 512 + std::size_t{kHighestRowNumber} * kLongestRowLine;

// A group's name, as a log keeps it: one line of text, at most this many bytes of UTF-8.
inline constexpr std::size_t kLongestGroupName = 120;

struct TSavedLog {
    std::vector<TMeasurement> Rows;
    int NextNumber = 1;
    std::int64_t SavedAt = 0; // seconds since 1970 (UTC)
    std::string Group;        // who measured: UTF-8, one line (GroupName makes it so); empty: not said
};

// The name as a log keeps it: control characters (line breaks, tabs) become spaces, spaces at
// either end go, and a longer name is cut to kLongestGroupName bytes without splitting a character.
std::string GroupName(std::string_view name);

std::string SavedLogText(const TSavedLog& log);

// The log in the text, or why the text is none: Error is empty when it was read.
struct TSavedLogReading {
    // What kind of file a refused one is, for the window to say in the program's language.
    enum class Problem {
        None,
        Foreign, // not a measurement log of this program at all (a CSV, another program's file)
        Newer,   // a log of a later version, whose rows this one may misread
        Damaged  // a log of this program, changed or cut short
    };
    TSavedLog Log;
    Problem Kind = Problem::None;
    std::string Error; // English, for the record
};
TSavedLogReading ReadSavedLog(std::string_view text);
