// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log/recent_logs.h"

#include "model/recent_files.h"
#include "storage/desktop_recent.h"
#include "ui/shared/outside_text.h"
#include "ui/shared/texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace {

// Keeps the paths of recently used logs in the user's settings and shows them as a menu. Stored()
// and Store() translate between the settings' string list and the encoded file names that the list
// functions of the model take. Remember() and Forget() read the list, alter it, write it back and
// call Fill(), which rebuilds the menu from the settings; the menu keeps no list of its own.
// Choosing an entry only calls the function given to the constructor.
const QString kRecentKey = QStringLiteral("Protokoll/ZuletztGeoeffnet");

QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zerbanik"), QStringLiteral("Zerbanik"));
}

std::vector<std::string> Stored()
{
    std::vector<std::string> paths;
    // A key never written gives an empty list, and so an empty menu.
    for (const QString& path : Settings().value(kRecentKey).toStringList())
        paths.push_back(QFile::encodeName(path).toStdString());
    return paths;
}

void Store(const std::vector<std::string>& paths)
{
    QStringList list;
    for (const std::string& path : paths)
        list << QFile::decodeName(QByteArray::fromStdString(path));
    QSettings settings = Settings();
    settings.setValue(kRecentKey, list);
}

#ifndef Q_OS_WIN
// The desktop's list lives in the user's home, often on a school's share: written on a thread of its
// own, one write after the other, so that a share that answers slowly holds no window. Never
// destroyed: a write under way at the end ends with the process (a durable write leaves the list whole).
QThreadPool& DesktopWrites()
{
    static QThreadPool* const pool = [] {
        auto* writes = new QThreadPool;
        writes->setMaxThreadCount(1);
        return writes;
    }();
    return *pool;
}
#endif

} // namespace

TRecentLogsMenu::TRecentLogsMenu(QWidget* parent, std::function<void(const QString& path)> open)
    : QMenu(Texts::tr("&Zuletzt geöffnet"), parent)
    , m_open(std::move(open))
{
    setToolTipsVisible(true);
    Fill();
}

QStringList TRecentLogsMenu::Paths() const
{
    QStringList paths;
    for (const std::string& path : Stored())
        paths << QFile::decodeName(QByteArray::fromStdString(path));
    return paths;
}

void TRecentLogsMenu::Remember(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Store(WithRecent(Stored(), QFile::encodeName(absolute).toStdString()));
    Fill();
    TellDesktop(absolute);
}

void TRecentLogsMenu::TellDesktop(const QString& absolute)
{
#ifdef Q_OS_WIN
    // Windows' own list (the jump list and "Recent" in Explorer).
    ::SHAddToRecentDocs(SHARD_PATHW, QDir::toNativeSeparators(absolute).toStdWString().c_str());
#else
    // The desktop's list: where it cannot be written (or is no list this program understands), the
    // program's own list still has the log.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const TRecentUse use{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded).toStdString(), "application/x-zerbanik-log",
                         "Zerbanik", "'zerbanik %u'", QDateTime::currentSecsSinceEpoch()};
    DesktopWrites().start([folder, use] {
        QDir().mkpath(folder);
        AddRecentUse(QFile::encodeName(folder + QStringLiteral("/recently-used.xbel")).toStdString(), use);
    });
#endif
}

void TRecentLogsMenu::Forget(const QString& path)
{
    Store(WithoutRecent(Stored(), QFile::encodeName(path).toStdString()));
    Fill();
}

void TRecentLogsMenu::Fill()
{
    // Also deletes the old actions that belong to the menu, and their connections with them.
    clear();
    const QStringList paths = Paths();
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        // Two logs of one name say their folders.
        QString text = OutsideText(names[i]);
        if (names.count(names[i]) > 1)
            text += QStringLiteral(" (%1)").arg(OutsidePath(QFileInfo(path).absolutePath()));
        // A single & would mark a shortcut letter: "a&b" must become "a&&b" to be shown as
        // written. This comes before the digit's own & is added, which has to stay single.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first nine entries get the keys 1 to 9; a shortcut is one character, so a tenth has
        // none.
        QAction* action = addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(text) : text);
        action->setToolTip(OutsidePath(path));
        // The path is captured by value, since the list it comes from ends with this function.
        connect(action, &QAction::triggered, this, [this, path] { m_open(path); });
    }
    if (!paths.isEmpty()) {
        addSeparator();
        connect(addAction(Texts::tr("Liste &leeren")), &QAction::triggered, this, [this] {
            Store({});
            Fill();
        });
    }
    menuAction()->setEnabled(!paths.isEmpty());
}
