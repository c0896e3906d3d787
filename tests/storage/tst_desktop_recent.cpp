// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's list of recently used files, as GNOME's and KDE's applications share it.
#include "storage/desktop_recent.h"

#include <QtTest>

namespace {

const TRecentUse kUse{"file:///home/pupil/Dokumente/Gruppe%205.zerbanik", "application/x-zerbanik-log", "Zerbanik",
                      "'zerbanik %u'", 1797000000};

// Another program's list: one file of its own, and ours used once by a text editor.
const char* kOthers = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/pupil/brief.odt" added="2026-12-01T08:00:00.000000Z" modified="2026-12-01T08:00:00.000000Z" visited="2026-12-01T08:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/vnd.oasis.opendocument.text"/>
        <bookmark:applications>
          <bookmark:application name="LibreOffice" exec="&apos;soffice %u&apos;" modified="2026-12-01T08:00:00.000000Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="file:///home/pupil/Dokumente/Gruppe%205.zerbanik" added="2026-11-30T10:00:00.000000Z" modified="2026-11-30T10:00:00.000000Z" visited="2026-11-30T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:applications>
          <bookmark:application name="Text Editor" exec="&apos;gnome-text-editor %u&apos;" modified="2026-11-30T10:00:00.000000Z" count="1"/>
          <bookmark:application name="Zerbanik" exec="&apos;zerbanik %u&apos;" modified="2026-11-30T10:00:00.000000Z" count="2"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

struct TBookmark {
    QString Href, Added, Modified, MimeType;
    QMap<QString, int> Counts; // by application
};

// The list as a reader of the format sees it; none where it is no well-formed list.
std::optional<QList<TBookmark>> Read(const std::string& xbel)
{
    QList<TBookmark> bookmarks;
    QXmlStreamReader in(QByteArray::fromStdString(xbel));
    const QString bookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
    while (!in.atEnd()) {
        if (in.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = in.attributes();
        if (in.name() == QLatin1String("bookmark") && in.namespaceUri().isEmpty())
            bookmarks.append({a.value(QLatin1String("href")).toString(), a.value(QLatin1String("added")).toString(),
                              a.value(QLatin1String("modified")).toString(), {}, {}});
        else if (in.name() == QLatin1String("mime-type") && !bookmarks.isEmpty())
            bookmarks.last().MimeType = a.value(QLatin1String("type")).toString();
        else if (in.name() == QLatin1String("application") && in.namespaceUri() == bookmarkNs && !bookmarks.isEmpty())
            bookmarks.last().Counts[a.value(QLatin1String("name")).toString()] = a.value(QLatin1String("count")).toInt();
    }
    if (in.hasError())
        return std::nullopt;
    return bookmarks;
}

} // namespace

class TestDesktopRecent : public QObject {
    Q_OBJECT
private slots:
    void addedOrRenewed();
    void listNotUnderstoodIsLeftAlone();
};

// A new list has our file; in another program's list ours is renewed in place (its first time
// kept, our count on by one, the editor still named) and the other file stays as it was.
void TestDesktopRecent::addedOrRenewed()
{
    const auto fresh = Read(WithRecentUse({}, kUse));
    QVERIFY(fresh && fresh->size() == 1);
    QCOMPARE(fresh->at(0).Href, QString::fromStdString(kUse.Uri));
    QCOMPARE(fresh->at(0).MimeType, QStringLiteral("application/x-zerbanik-log"));
    QCOMPARE(fresh->at(0).Added, QStringLiteral("2026-12-11T14:40:00.000000Z"));
    QCOMPARE(fresh->at(0).Counts.value(QStringLiteral("Zerbanik")), 1);

    const std::string renewed = WithRecentUse(kOthers, kUse);
    const auto list = Read(renewed);
    QVERIFY2(list && list->size() == 2, renewed.c_str());
    QCOMPARE(list->at(0).Href, QStringLiteral("file:///home/pupil/brief.odt"));
    QCOMPARE(list->at(0).Counts.value(QStringLiteral("LibreOffice")), 3);
    QCOMPARE(list->at(0).Modified, QStringLiteral("2026-12-01T08:00:00.000000Z"));
    const TBookmark& ours = list->at(1);
    QCOMPARE(ours.Added, QStringLiteral("2026-11-30T10:00:00.000000Z"));
    QCOMPARE(ours.Modified, QStringLiteral("2026-12-11T14:40:00.000000Z"));
    QCOMPARE(ours.MimeType, QStringLiteral("application/x-zerbanik-log"));
    QCOMPARE(ours.Counts.value(QStringLiteral("Zerbanik")), 3);
    QCOMPARE(ours.Counts.value(QStringLiteral("Text Editor")), 1);
    // Once more: still one entry for the file.
    QCOMPARE(Read(WithRecentUse(renewed, kUse))->size(), 2);
}

// A file that is not such a list is never overwritten: no text, and on disk it stays as it was.
void TestDesktopRecent::listNotUnderstoodIsLeftAlone()
{
    for (const char* text : {"<xbel version=\"1.0\"><bookmark href=\"x\">", "not XML at all", "<other/>"})
        QVERIFY2(WithRecentUse(text, kUse).empty(), text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recently-used.xbel"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<xbel version=\"1.0\"><bookmark");
    file.close();
    QVERIFY(!AddRecentUse(path.toStdString(), kUse));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<xbel version=\"1.0\"><bookmark"));
    file.close();
    // No list yet: a new one.
    const QString fresh = dir.filePath(QStringLiteral("new.xbel"));
    QVERIFY(AddRecentUse(fresh.toStdString(), kUse));
    QVERIFY(QFile::exists(fresh));
}

QTEST_GUILESS_MAIN(TestDesktopRecent)
#include "tst_desktop_recent.moc"
