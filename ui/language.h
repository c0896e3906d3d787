// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The language of the program's texts: German for a German desktop and for the C/POSIX locale
// (the program as it always was), English for every other language. "de" or "en".
QString LanguageFor(const QStringList& uiLanguages);

// Installs the translations for "de" or "en": the program's own (English) and Qt's for its
// dialogs, and keeps the window left-to-right whatever the desktop's language. Returns the
// translators, which must live as long as the application.
std::vector<std::unique_ptr<QTranslator>> InstallLanguage(const QString& language);
