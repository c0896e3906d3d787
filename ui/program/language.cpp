// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/language.h"

#include "assets/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {

const QString kBuiltIn = QStringLiteral(":/i18n");

// "fr" from "fr_FR", "fr-FR" or "fr": the language without its region.
QString LanguageCode(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

} // namespace

QStringList TranslationFolders()
{
    // "Zerbanik", as the folders of the recovery copies and the settings are named; the lower-case
    // folder earlier versions named is still read, after it.
    QStringList folders;
    for (const QString& name : {QStringLiteral("Zerbanik/translations"), QStringLiteral("zerbanik/translations")})
        for (const QString& folder :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, name, QStandardPaths::LocateDirectory))
            if (!folders.contains(folder))
                folders << folder;
    folders << kBuiltIn;
    return folders;
}

QStringList AvailableLanguages()
{
    QStringList found;
    for (const QString& folder : TranslationFolders())
        for (const QString& file : QDir(folder).entryList({QStringLiteral("zerbanik_*.qm")}, QDir::Files)) {
            const QString code = file.mid(9, file.size() - 9 - 3); // between "zerbanik_" and ".qm"
            if (!code.isEmpty() && code != QLatin1String("de") && !found.contains(code))
                found << code;
        }
    found.sort();
    found.prepend(QStringLiteral("de"));
    return found;
}

QString LanguageFor(const QStringList& uiLanguages, const QStringList& available)
{
    // QLocale::system() gives "C" as its only language for the C/POSIX locale.
    if (uiLanguages.isEmpty() || uiLanguages.first() == QLatin1String("C"))
        return QStringLiteral("en");
    for (const QString& wanted : uiLanguages)
        if (available.contains(LanguageCode(wanted)))
            return LanguageCode(wanted);
    return QStringLiteral("en");
}

QString LanguageFor(const QStringList& uiLanguages)
{
    return LanguageFor(uiLanguages, AvailableLanguages());
}

bool LoadProgramTranslation(QTranslator& translator, const QString& language)
{
    const QStringList folders = TranslationFolders();
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return translator.load(QStringLiteral("zerbanik_") + language, folder);
    });
}

std::vector<std::unique_ptr<QTranslator>> InstallLanguage(const QString& language)
{
    std::vector<std::unique_ptr<QTranslator>> installed;
    const auto keep = [&installed](std::unique_ptr<QTranslator> translator) {
        if (QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    };
    // Qt asks the translator installed last first: English beneath, the chosen language above it.
    const bool englishBeneath = language != QLatin1String("de") && language != QLatin1String("en");
    if (auto english = std::make_unique<QTranslator>(); englishBeneath && LoadProgramTranslation(*english, QStringLiteral("en")))
        keep(std::move(english));
    // German is the source language; its file holds the singular and plural of texts with a count.
    if (auto own = std::make_unique<QTranslator>(); LoadProgramTranslation(*own, language))
        keep(std::move(own));
    QStringList folders = TranslationFolders();
    folders.removeLast(); // the info pages of the built-in languages are built in too
    SetInfoPagesLanguage(language, folders);
    if (auto qt = std::make_unique<QTranslator>();
        qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        keep(std::move(qt));
    // The layout is drawn for left-to-right; a right-to-left desktop language must not mirror it.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return installed;
}
