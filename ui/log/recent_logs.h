// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QStringList>

#include <functional>

// The file menu's "Zuletzt geöffnet": the logs opened or saved last, newest first, each opened
// again by choosing it. Remembered per user (in the program's settings) and handed to the desktop's
// list of recently used files, so that its file dialogs and start menus offer them too.
class TRecentLogsMenu : public QMenu {
public:
    TRecentLogsMenu(QWidget* parent, std::function<void(const QString& path)> open);
    // A log was opened from or saved to `path`.
    void Remember(const QString& path);
    // A log that cannot be opened any more leaves the list.
    void Forget(const QString& path);
    QStringList Paths() const;

private:
    void Fill();
    // Adds the log to the desktop's list of recently used files (on Windows: the system's own).
    static void TellDesktop(const QString& absolute);
    std::function<void(const QString&)> m_open;
};
