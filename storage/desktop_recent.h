// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/durable_file.h"

#include <string>

// The desktop's list of recently used files (the XBEL file GNOME's and KDE's applications share,
// $XDG_DATA_HOME/recently-used.xbel): a file the program opened or saved goes in with its type and
// the program, so that the desktop's "recent" lists offer it. Every other entry stays as it was; an
// entry for the same file keeps the other programs named in it.
struct TRecentUse {
    std::string Uri;          // file:// URI of the file
    std::string MimeType;     // its type
    std::string Application;  // the program's name
    std::string Exec;         // how the desktop starts it with the file, e.g. "'zerbanik %u'"
    long long Now = 0;        // seconds since 1970, UTC
};

// The list's text with `use` added or renewed; empty where `xbel` is not such a list (the caller
// then leaves the file alone: a file it does not understand is never overwritten).
std::string WithRecentUse(const std::string& xbel, const TRecentUse& use);

// Reads the list at `path` (none yet: a new one), adds `use` and writes it durably. Not written
// where the file is not a list it understands, is a symbolic link or larger than a list should be.
TWriteResult AddRecentUse(const std::string& path, const TRecentUse& use);
