// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/class_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

bool TClassFiles::Add(const QString& path)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // lstat's view: a link is named as one, never followed.
    const std::int64_t modified = info.exists() || info.isSymLink() ? info.lastModified().toMSecsSinceEpoch() : -1;
    const std::int64_t size = info.isFile() ? info.size() : -1;
    auto known = std::find_if(m_files.begin(), m_files.end(), [&](const TFile& f) { return f.Path == absolute; });
    if (known != m_files.end() && known->Modified == modified && known->Size == size)
        return false;
    TFile file{.Path = absolute, .Reading = ReadGroupFile(QFile::encodeName(absolute).toStdString(), m_csvLanguages), .Modified = modified, .Size = size};
    if (known != m_files.end()) {
        file.Included = known->Included;
        *known = std::move(file);
    } else {
        m_files.push_back(std::move(file));
    }
    return true;
}

bool TClassFiles::AddFolder(const QString& folder)
{
    bool changed = false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(m_csvLanguages.empty() ? QStringList{QStringLiteral("*.zerbanik")}
                                                          : QStringList{QStringLiteral("*.zerbanik"), QStringLiteral("*.csv")},
                                   QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        changed = Add(entry.absoluteFilePath()) || changed;
    return changed;
}

void TClassFiles::SetIncluded(std::size_t file, bool included)
{
    if (file < m_files.size())
        m_files[file].Included = included;
}

std::vector<TGroupLog> TClassFiles::Groups(std::vector<std::size_t>* places) const
{
    std::vector<TGroupLog> groups;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const TFile& file = m_files[i];
        if (!file.Reading)
            continue;
        groups.push_back({GroupName(file).toStdString(), file.Reading.Log.Log.Rows, file.Included});
        if (places)
            places->push_back(i);
    }
    return groups;
}

QString TClassFiles::GroupName(const TFile& file) const
{
    const std::string& group = file.Reading.Log.Log.Group;
    if (!group.empty())
        return QString::fromStdString(group);
    const QString name = QFileInfo(file.Path).completeBaseName();
    for (const TCsvTexts& language : m_csvLanguages) {
        const QString offered = QString::fromStdString(language.LogName) + QLatin1Char(' ');
        if (!language.LogName.empty() && name.startsWith(offered) && name.size() > offered.size())
            return name.mid(offered.size());
    }
    return name;
}
