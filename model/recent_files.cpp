// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/recent_files.h"

// Both functions build a new list and leave the one passed in as it was, dropping empty entries
// and the given path wherever it stood, so the caller has to store the result.
std::vector<std::string> WithRecent(const std::vector<std::string>& recent, const std::string& path)
{
    std::vector<std::string> list;
    if (!path.empty())
        list.push_back(path);
    // The size is tested before each push: with `path` in front, at most seven earlier entries
    // follow.
    for (const std::string& earlier : recent)
        if (list.size() < kMostRecentFiles && !earlier.empty() && earlier != path)
            list.push_back(earlier);
    return list;
}

std::vector<std::string> WithoutRecent(const std::vector<std::string>& recent, const std::string& path)
{
    std::vector<std::string> list;
    for (const std::string& earlier : recent)
        if (!earlier.empty() && earlier != path)
            list.push_back(earlier);
    return list;
}
