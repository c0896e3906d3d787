// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_results.h"
#include "storage/log_file.h"

#include <QString>

#include <cstdint>
#include <vector>

// The groups' saved logs a teacher brings together: files added one by one and every log in a
// folder, each read again when it changed on disk. Files that are no readable log stay in the list
// with the reason, so that the window can name them; nothing is ever written to them.
class TClassFiles {
public:
    struct TFile {
        QString Path;           // absolute
        TGroupFileReading Reading; // a log (or a log's CSV export), or why not
        bool Included = true;   // the teacher may leave a group out of the class's estimate
        std::int64_t Modified = -1; // when it was read: its time of change (ms) and size
        std::int64_t Size = -1;
    };

    // The words of a log's CSV export in every language the program has, to read a group's
    // export as well as its saved log; without them only saved logs are read.
    void SetCsvLanguages(std::vector<TCsvTexts> languages) { m_csvLanguages = std::move(languages); }
    // Reads the file, again when it changed since; false when nothing changed.
    bool Add(const QString& path);
    // Adds every saved log in the folder (files named *.zerbanik, and *.csv once the languages are
    // set; not hidden: the durable write's half-written copies are hidden); false when nothing changed.
    bool AddFolder(const QString& folder);
    void SetIncluded(std::size_t file, bool included);

    const std::vector<TFile>& Files() const { return m_files; }
    // The readable logs, in the order added, and the place of each in Files().
    std::vector<TGroupLog> Groups(std::vector<std::size_t>* places = nullptr) const;
    // The name a group has in the class's results: the one its log says, else its file's name,
    // without the name the program offers before a group's ("Messprotokoll Gruppe 5.csv": "Gruppe 5").
    QString GroupName(const TFile& file) const;

private:
    std::vector<TFile> m_files;
    std::vector<TCsvTexts> m_csvLanguages;
};
