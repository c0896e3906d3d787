// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The logs opened or saved last, newest first, as the file menu offers them again.
inline constexpr std::size_t kMostRecentFiles = 8;

// The list after `path` was opened or saved: `path` first and only once, then the others in their
// order, at most kMostRecentFiles (the oldest go). Empty paths are never kept.
std::vector<std::string> WithRecent(const std::vector<std::string>& recent, const std::string& path);
// The list without `path` (a file that could not be opened any more).
std::vector<std::string> WithoutRecent(const std::vector<std::string>& recent, const std::string& path);
