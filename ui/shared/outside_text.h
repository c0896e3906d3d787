// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QWidget;

// Words from outside the program (a group's name, a file's name or path, a reason a file gave) as a
// part of one of our texts: a line break or another control character becomes a space, and text
// with direction marks (a right-to-left override) is set apart, so that it turns only itself around
// and never the text after it. Other text comes back unchanged.
QString OutsideText(const QString& text);
// A file's or folder's path as the desktop writes it, as outside words.
QString OutsidePath(const QString& path);

// A label that shows outside words shows them as they are: never as rich text (a tag in a name
// would be drawn, or load an "image" from any file, a FIFO or /dev/zero).
void ShowPlainly(QLabel* label);
// Every text of the box, its informative text too (set that first).
void ShowPlainly(QMessageBox& box);
// A tool tip that shows outside words as they are (Qt takes a tool tip that looks like rich text as such).
QString PlainToolTip(const QString& text);
// A warning with its text as plain text, as QMessageBox::warning shows one.
void WarnPlainly(QWidget* parent, const QString& title, const QString& text);
