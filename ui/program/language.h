// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The languages the program has: German, its source, and one for each translation zerbanik_xx.qm
// it finds, built in or in a folder "Zerbanik/translations" under the data folders
// ($XDG_DATA_HOME, $XDG_DATA_DIRS). Adding a language is adding such a file (and, if it has them,
// its info pages info_*_xx.html beside it). Codes like "de", "en", "fr", German first, then sorted.
QStringList AvailableLanguages();
QStringList TranslationFolders(); // where translations are looked for, the built-in ones last
// Loads the program's own translation into `translator` from the first of TranslationFolders()
// that has it (a data folder's before the built-in one); false where none has it (German).
bool LoadProgramTranslation(QTranslator& translator, const QString& language);

// The language of the program's texts: the first of the desktop's languages the program has, else
// English (also for the C/POSIX locale, a kiosk's or a server's).
QString LanguageFor(const QStringList& uiLanguages, const QStringList& available);
QString LanguageFor(const QStringList& uiLanguages); // among AvailableLanguages()

// Installs the translations for one of the available languages: the program's own and Qt's for its
// dialogs, English beneath any language but German and English (what its file lacks shows in
// English, not in the German source), and keeps the window left-to-right whatever the desktop's
// language. Returns the translators, which must live as long as the application.
std::vector<std::unique_ptr<QTranslator>> InstallLanguage(const QString& language);
