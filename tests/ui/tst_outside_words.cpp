// SPDX-License-Identifier: GPL-3.0-or-later
// Words from outside (a group's name in a file, a file's name or path) shown wherever the program
// shows them: as plain text, kept inside their place, and never read as rich text that draws tags or
// loads an "image" from a file (a FIFO there hung the start; /dev/zero filled the memory).
#include "form_fixture.h"
#include "storage/log_file.h"
#include "ui/class_results/class_results_window.h"
#include "ui/class_results/class_tables.h"
#include "ui/log/measurement_log_window.h"
#include "ui/shared/outside_text.h"
#include "ui/reports_exports/report_texts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

// The hostile parts: %FIFO% stands for a FIFO made for the test, which a rich-text label would open
// and wait on for ever.
QString Hostile(const QString& pattern, const QString& fifo)
{
    return QString(pattern).replace(QStringLiteral("%FIFO%"), fifo);
}

TSavedLog LogOf(const QString& group)
{
    TSavedLog log;
    log.Group = group.toStdString();
    log.SavedAt = 1'797'000'000;
    log.NextNumber = 2;
    log.Rows.resize(1);
    log.Rows[0].Number = 1;
    log.Rows[0].Voltage = 200;
    log.Rows[0].Radius = 0.6e-6;
    log.Rows[0].Droplet = 1;
    return log;
}

// What a screen shows of a label: its text as plain text, on one line where the name had a break.
void ExpectPlain(const QLabel* label, const QString& shown, const char* where)
{
    QVERIFY2(label->textFormat() == Qt::PlainText, where);
    QVERIFY2(label->text().contains(shown), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(where), label->text().left(300))));
}

// Takes the next message box as it comes up, keeps whether every text in it is plain and what it
// says, and closes it.
void CloseNextBox(QString& text, bool& plain)
{
    After(50, [&text, &plain] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return CloseNextBox(text, plain);
        text = box->text() + QLatin1Char('\n') + box->informativeText();
        plain = box->textFormat() == Qt::PlainText;
        for (const QLabel* label : box->findChildren<QLabel*>())
            plain = plain && (label->textFormat() == Qt::PlainText || label->text().isEmpty());
        box->reject();
    });
}

} // namespace

class TestOutsideWords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareApplication(); }
    void outsideTextKeepsToItsPlace_data();
    void outsideTextKeepsToItsPlace();
    void everyPlaceShowsPlainText_data();
    void everyPlaceShowsPlainText();
};

void TestOutsideWords::outsideTextKeepsToItsPlace_data()
{
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a plain name") << QStringLiteral("Gruppe 5") << QStringLiteral("Gruppe 5");
    QTest::newRow("tags stay as they are") << QStringLiteral("<b>x</b>") << QStringLiteral("<b>x</b>");
    QTest::newRow("a line break") << QStringLiteral("a\nb\r\tc") << QStringLiteral("a b  c");
    QTest::newRow("a paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("a b");
    QTest::newRow("a right-to-left override") << QStringLiteral("a\u202Eb") << QStringLiteral("\u2068a\u202Eb\u2069");
    QTest::newRow("an isolate left open") << QStringLiteral("\u2067x") << QStringLiteral("\u2068\u2067x\u2069");
}

void TestOutsideWords::outsideTextKeepsToItsPlace()
{
    QFETCH(QString, outside);
    QFETCH(QString, shown);
    QCOMPARE(OutsideText(outside), shown);
}

void TestOutsideWords::everyPlaceShowsPlainText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("an image from a FIFO") << QStringLiteral("<img src=\"%FIFO%\">");
    QTest::newRow("an image from /dev/zero") << QStringLiteral("<img src=\"/dev/zero\">");
    QTest::newRow("bold and a link") << QStringLiteral("<b>fett</b> <a href=\"x.html\">Link</a>");
    QTest::newRow("a right-to-left override") << QStringLiteral("Gruppe \u202E5 ppurG");
    QTest::newRow("a line break") << QStringLiteral("Gruppe\n5");
    QTest::newRow("10,000 characters") << QString(10000, u'x');
}

// The name as a group in a saved log, as the name of its file and as the name of a folder: through the
// log window's status line and title, the refusal of a damaged file, the class's results and the report.
void TestOutsideWords::everyPlaceShowsPlainText()
{
    QFETCH(QString, pattern);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString name = Hostile(pattern, fifo);
    // A file's name holds no slash and at most 255 bytes.
    const QString fileName = QString(name).replace(u'/', u'_').left(200) + QStringLiteral(".zerbanik");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("share")));
    const QString path = dir.filePath(QStringLiteral("share/") + fileName);
    QVERIFY(WriteLogFile(QFile::encodeName(path).toStdString(), LogOf(name)));

    TMeasurementLog measurements;
    TMeasurementLogWindow log(measurements);
    log.show();
    QVERIFY2(QTest::qWaitForWindowExposed(&log), qPrintable(DesktopState()));
    QVERIFY(log.OpenFrom(path));
    // The group as the file keeps it (on one line, cut to its longest), shown as outside words.
    const QString group = QString::fromStdString(measurements.Group());
    QVERIFY(!group.isEmpty());
    const QString shown = OutsideText(group);
    ExpectPlain(log.StatusLabel, shown, "the log's status line");
    QVERIFY(!log.windowTitle().contains(u'\n'));
    QVERIFY2(log.windowTitle().contains(OutsideText(fileName).left(100)), qPrintable(log.windowTitle().left(300)));

    // A damaged file under that name: the status line and the warning say its path, plainly.
    const QString damaged = dir.filePath(fileName + QStringLiteral(".zerbanik"));
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Zerbanik-Messprotokoll 1\nsaved-at 5\n");
    }
    QString message;
    bool plain = false;
    CloseNextBox(message, plain);
    QVERIFY(!log.OpenFrom(damaged));
    QVERIFY2(plain, qPrintable(message.left(300)));
    QVERIFY(message.contains(OutsideText(QDir::toNativeSeparators(damaged))));
    ExpectPlain(log.StatusLabel, OutsideText(QDir::toNativeSeparators(damaged)), "the refusal in the status line");

    // The class's results: the folder's name, the group in both tables, the file's name.
    TClassResultsWindow window;
    window.show();
    QVERIFY2(QTest::qWaitForWindowExposed(&window), qPrintable(DesktopState()));
    window.ChooseFolder = [&] { return dir.filePath(QStringLiteral("share")); };
    QTest::mouseClick(window.WatchFolderButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.GroupTable->model()->rowCount(), 1, 10000);
    ExpectPlain(window.FolderLabel, QStringLiteral("share"), "the watched folder");
    QCOMPARE(window.Groups->index(0, TClassResultsWindow::GroupNameColumn).data().toString(), shown);
    QCOMPARE(window.Readings->index(0, 0).data().toString(), shown);
    QVERIFY(!window.Groups->index(0, TClassResultsWindow::FileColumn).data().toString().contains(u'\n'));
    QCOMPARE(window.ClassLabel->textFormat(), Qt::PlainText);

    // The report's head: the name as text, never a tag, and an override that ends with the name.
    QTextDocument report;
    report.setHtml(ReportHead(QStringLiteral("Messprotokoll"), name, QDateTime(QDate(2026, 12, 18), QTime(9, 30))));
    QVERIFY2(report.toPlainText().contains(OutsideText(name)), qPrintable(report.toPlainText().left(300)));
    QVERIFY(!report.toHtml().contains(QStringLiteral("<img")));
    QVERIFY(!report.toHtml().contains(QStringLiteral("<a ")));
}

QTEST_MAIN(TestOutsideWords)
#include "tst_outside_words.moc"
