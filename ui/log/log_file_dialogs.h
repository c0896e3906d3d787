// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

// The user's documents folder, or the home folder where there is none: where the program's file
// dialogs open, not in whatever folder the program was started from.
QString DocumentsFolder();
// Runs the dialog; the file chosen, empty when cancelled.
QString ChosenFile(QFileDialog& dialog);

// The file name a saved log has: this suffix, the filter the file dialogs show it under.
inline constexpr char kLogFileSuffix[] = "zerbanik";
QString LogFileFilter();

// Asks where to save the log, starting with `suggestedName` in the user's documents; empty: cancelled.
QString AskForLogSavePath(QWidget* parent, const QString& suggestedName);
// Asks for a saved log to open; empty: cancelled.
QString AskForLogOpenPath(QWidget* parent);
// Asks where to export, offering CSV and a spreadsheet (.xlsx), starting with `suggested` (a CSV's
// name) in the user's documents; the name's suffix follows the type chosen. Empty: cancelled.
QString AskForExportPath(QWidget* parent, const QString& title, const QString& suggested);
// Asks who measured, offering `suggested`; none: cancelled.
std::optional<QString> AskForGroup(QWidget* parent, const QString& suggested);

// A file name for a group's log: "Messprotokoll Gruppe 3b.zerbanik" (or with another suffix: its
// export, its report), without characters a file name cannot hold.
QString SuggestedLogFileName(const QString& group, const QString& suffix = QLatin1String(kLogFileSuffix));
