// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_results.h"
#include "storage/log_file.h"

#include <QString>

#include <cstdint>
#include <vector>

// The most readings the class's results read from one group's file: far more than a lesson gives,
// and with 30 groups a few hundred megabytes at most in the window's tables.
inline constexpr std::size_t kMostGroupReadings = 10'000;

// The groups' saved logs a teacher brings together: files added one by one and every log in a
// folder, each read again when it changed on disk. Files that are no readable log stay in the list
// with the reason, so that the window can name them; nothing is ever written to them. A file
// reached under a second name (a hard link) is read once, and a group that repeats another (a copy,
// its CSV export beside its saved log) counts once; both are named. A file gone from the watched
// folder leaves the list.
class TClassFiles {
public:
    struct TFile {
        QString Path;           // absolute
        TGroupFileReading Reading; // a log (or a log's CSV export), or why not
        bool Included = true;   // the teacher may leave a group out of the class's estimate
        std::int64_t Modified = -1; // when it was read: its time of change (ms) and size
        std::int64_t Size = -1;
        std::uint64_t Device = 0, Inode = 0; // the file itself, whatever its name (0: none)
        QString SameFileAs;     // the path it was first read under; empty: its own file
        bool InFolder = false;  // found in the watched folder (and leaves the list with it)
    };
    // A file whose group another file counts already.
    struct TRepeat {
        std::size_t File;    // in Files()
        std::size_t Counted; // the file that counts
    };

    // The words of a log's CSV export in every language the program has, to read a group's
    // export as well as its saved log; without them only saved logs are read.
    void SetCsvLanguages(std::vector<TCsvTexts> languages) { m_csvLanguages = std::move(languages); }
    // Reads the file, again when it changed since; false when nothing changed.
    bool Add(const QString& path);
    // Adds every saved log in the folder (files named *.zerbanik, and *.csv once the languages are
    // set; not hidden: the durable write's half-written copies are hidden); false when nothing changed.
    bool AddFolder(const QString& folder);
    // Reads again what changed on disk: the folder's files (none when empty) and every file added;
    // false when nothing changed.
    bool ReadAgain(const QString& folder);
    void SetIncluded(std::size_t file, bool included);

    const std::vector<TFile>& Files() const { return m_files; }
    // The readable logs that count, in the order added, and the place of each in Files(); `repeats`
    // gets the files whose group is counted in another file's (not hard links: see SameFileAs).
    std::vector<TGroupLog> Groups(std::vector<std::size_t>* places = nullptr, std::vector<TRepeat>* repeats = nullptr) const;
    // The name a group has in the class's results: the one its log says, else its file's name,
    // without the name the program offers before a group's ("Messprotokoll Gruppe 5.csv": "Gruppe 5").
    QString GroupName(const TFile& file) const;

private:
    bool Add(const QString& path, bool inFolder);
    // Whether a file read for another name still has that name to read for it: listed and there.
    bool SameFileStillThere(const TFile& file) const;

    std::vector<TFile> m_files;
    std::vector<TCsvTexts> m_csvLanguages;
};
