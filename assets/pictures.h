// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

// The apparatus picture, 740 x 640: capacitor, magnifying glass and voltage source.
// Reversed: the plates' colours and the terminals' signs swapped (upper plate negative). `unit` is
// the word under the voltmeter: the picture's own "Volt", or another language's.
QImage ApparatusPicture(bool reversed = false, const QString& unit = QStringLiteral("Volt"));

// The program's icon, rendered at the usual sizes.
QIcon ProgramIcon();
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

enum class InfoPage { Informationen, Anleitung, Konstanten };

// The info pages in this language ("de", "en", …), looked for in these folders before the program's
// own pages; a language without pages gets the English ones.
void SetInfoPagesLanguage(const QString& language, const QStringList& folders = {});

// One page of the info panel, black on white: 746 x 534, 746 x 253 or 746 x 187 pixels.
QImage InfoPagePicture(InfoPage page);

// The text of an info page for a screen reader: the page's words, with the formulas written out
// as they are read aloud ("q gleich vier Drittel mal pi mal …", "q equals four thirds times pi …").
QString InfoPageText(InfoPage page);
