// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/class_files.h"
#include "storage/file_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Keeps one entry per absolute path, with what was parsed from that file. Adding a path compares
// the disk with the stored entry and parses again only on a difference, so the CSV languages have
// to be set before the files are added. A folder pass adds what it finds, drops what has gone,
// then re-adds second names whose first name left. The groups' results are built from the stored
// readings alone, without touching the disk.
bool TClassFiles::Add(const QString& path)
{
    return Add(path, false);
}

bool TClassFiles::Add(const QString& path, bool inFolder)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // lstat's view: a link is named as one, never followed.
    const std::int64_t modified = info.exists() || info.isSymLink() ? info.lastModified().toMSecsSinceEpoch() : -1;
    // A path that is no file gets -1, so a file deleted since differs from its stored size and its
    // entry is renewed.
    const std::int64_t size = info.isFile() ? info.size() : -1;
    const auto [device, inode] = IdentityOfRegularFile(absolute);
    auto known = std::find_if(m_files.begin(), m_files.end(), [&](const TFile& f) { return f.Path == absolute; });
    // All of these must hold to skip the parsing. A file replaced by a rename may keep its time
    // and size, but its inode differs; a second name must also still have its first.
    if (known != m_files.end() && known->Modified == modified && known->Size == size && known->Inode == inode &&
        known->Device == device && SameFileStillThere(*known)) {
        // The mark is only ever set here, never cleared: a file added by hand and later found in
        // the folder leaves the list with it.
        known->InFolder = known->InFolder || inFolder;
        return false;
    }
    TFile file;
    file.Path = absolute;
    file.Modified = modified;
    file.Size = size;
    file.Device = device;
    file.Inode = inode;
    file.InFolder = inFolder || (known != m_files.end() && known->InFolder);
    // Inode 0 means no identity, so two such files never match. Only entries read for themselves
    // qualify, which keeps one second name from pointing at another.
    const auto same = std::find_if(m_files.begin(), m_files.end(), [&](const TFile& f) {
        return inode != 0 && f.Path != absolute && f.SameFileAs.isEmpty() && f.Device == device && f.Inode == inode;
    });
    if (same != m_files.end())
        file.SameFileAs = same->Path; // read once: its readings are that file's
    else
        file.Reading = ReadGroupFile(QFile::encodeName(absolute).toStdString(), m_csvLanguages, kMostGroupReadings);
    // A known entry is overwritten in its place: its index stays the same, and loops over m_files
    // that add a listed path stay valid.
    if (known != m_files.end()) {
        // The teacher's choice survives a new reading.
        file.Included = known->Included;
        *known = std::move(file);
    } else {
        m_files.push_back(std::move(file));
    }
    return true;
}

bool TClassFiles::ReadAgain(const QString& folder)
{
    bool changed = !folder.isEmpty() && AddFolder(folder);
    // The paths are copied first, since Add assigns to m_files.
    std::vector<QString> paths;
    for (const TFile& file : m_files)
        paths.push_back(file.Path);
    for (const QString& path : paths)
        changed = Add(path) || changed;
    return changed;
}

bool TClassFiles::AddFolder(const QString& folder)
{
    bool changed = false;
    // Sorting by name settles which of two hard links in the folder is read first.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(m_csvLanguages.empty() ? QStringList{QStringLiteral("*.zerbanik")}
                                                          : QStringList{QStringLiteral("*.zerbanik"), QStringLiteral("*.csv")},
                                   QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QStringList found;
    for (const QFileInfo& entry : entries) {
        found << entry.absoluteFilePath();
        changed = Add(entry.absoluteFilePath(), true) || changed;
    }
    const QString absolute = QDir(folder).absolutePath();
    // Only entries found by a folder pass and lying directly in this folder can go; files added by
    // hand stay. A folder that no longer exists lists nothing, so all its entries go.
    const auto gone = std::remove_if(m_files.begin(), m_files.end(), [&](const TFile& f) {
        return f.InFolder && QFileInfo(f.Path).absolutePath() == absolute && !found.contains(f.Path);
    });
    // Compared before the erase, which invalidates the iterator.
    changed = changed || gone != m_files.end();
    m_files.erase(gone, m_files.end());
    // A file read once for another name reads for itself when that name has gone.
    for (const TFile& file : m_files)
        if (!SameFileStillThere(file))
            changed = Add(file.Path, file.InFolder) || changed;
    return changed;
}

bool TClassFiles::SameFileStillThere(const TFile& file) const
{
    return file.SameFileAs.isEmpty() ||
           (std::any_of(m_files.begin(), m_files.end(), [&](const TFile& f) { return f.Path == file.SameFileAs; }) &&
            QFileInfo::exists(file.SameFileAs));
}

void TClassFiles::SetIncluded(std::size_t file, bool included)
{
    if (file < m_files.size())
        m_files[file].Included = included;
}

// Both outputs are appended to, not cleared. With files 0 to 3, file 1 unreadable and file 3
// repeating file 0, `at` is {0, 2, 3}, `places` gets 0 and 2, and `repeats` gets {3, 0}.
std::vector<TGroupLog> TClassFiles::Groups(std::vector<std::size_t>* places, std::vector<TRepeat>* repeats) const
{
    std::vector<TGroupLog> readable;
    std::vector<std::size_t> at; // each readable log's place in m_files
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const TFile& file = m_files[i];
        if (!file.Reading || !file.SameFileAs.isEmpty())
            continue;
        readable.push_back({GroupName(file).toStdString(), file.Reading.Log.Log.Rows, file.Included, file.Reading.FromCsv});
        at.push_back(i);
    }
    const std::vector<std::optional<std::size_t>> repeated = RepeatedGroups(readable);
    std::vector<TGroupLog> counted;
    for (std::size_t g = 0; g < readable.size(); ++g) {
        if (repeated[g]) {
            if (repeats)
                repeats->push_back({at[g], at[*repeated[g]]});
            continue;
        }
        counted.push_back(std::move(readable[g]));
        if (places)
            places->push_back(at[g]);
    }
    return counted;
}

QString TClassFiles::GroupName(const TFile& file) const
{
    const std::string& group = file.Reading.Log.Log.Group;
    if (!group.empty())
        return QString::fromStdString(group);
    // Only the last suffix is cut: "Gruppe 5.2.csv" gives "Gruppe 5.2".
    const QString name = QFileInfo(file.Path).completeBaseName();
    for (const TCsvTexts& language : m_csvLanguages) {
        const QString offered = QString::fromStdString(language.LogName) + QLatin1Char(' ');
        // A name that is nothing but the offered words and the space stays whole, so the group's
        // name does not become empty.
        if (!language.LogName.empty() && name.startsWith(offered) && name.size() > offered.size())
            return name.mid(offered.size());
    }
    return name;
}
