// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include "assets/pictures.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString LanguageFor(const QStringList& uiLanguages)
{
    // QLocale::system() gives "C" as its only language for the C/POSIX locale.
    if (uiLanguages.isEmpty())
        return QStringLiteral("de");
    const QString first = uiLanguages.first();
    if (first == QLatin1String("C") || first.startsWith(QLatin1String("de")))
        return QStringLiteral("de");
    return QStringLiteral("en");
}

std::vector<std::unique_ptr<QTranslator>> InstallLanguage(const QString& language)
{
    std::vector<std::unique_ptr<QTranslator>> installed;
    const auto install = [&installed](const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    };
    // German is the source language; its file holds the singular and plural of texts with a count.
    install(QStringLiteral("zerbanik_") + language, QStringLiteral(":/i18n"));
    SetInfoPagesEnglish(language == QLatin1String("en"));
    install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The layout is drawn for left-to-right; a right-to-left desktop language must not mirror it.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return installed;
}
