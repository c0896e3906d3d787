// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/log_file.h"

#include <QtTest>


namespace {

using Problem = TSavedLogReading::Problem;
using Read = TReadResult::Outcome;

// Two readings numbered 1 and 2, with NextNumber one past the last. The voltage is 84.3 times the
// number, so row 2 holds the 168.6 V that the round trip checks.
TSavedLog TwoRows()
{
    TSavedLog log;
    log.Group = "Gruppe 2";
    log.SavedAt = 1'797'000'000;
    log.NextNumber = 3;
    for (int k = 1; k <= 2; ++k) {
        TMeasurement m;
        m.Number = k;
        m.Voltage = 84.3 * k;
        m.Radius = 0.51e-6;
        m.Droplet = 4;
        log.Rows.push_back(m);
    }
    return log;
}

// Writes the bytes as they are, without WriteLogFile, so a test can plant text that is no log. The
// file is closed when the QFile goes out of scope, so a read after the call finds all the bytes. A
// failed QVERIFY here leaves only this helper, not the test that called it.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestLogFile : public QObject {
    Q_OBJECT
private slots:
    void savedFileOpensAsItWasSaved();
    void whatIsNoLogIsNamed_data();
    void whatIsNoLogIsNamed();
};

void TestLogFile::savedFileOpensAsItWasSaved()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("gruppe 2.zerbanik")).toStdString();
    QVERIFY(WriteLogFile(path, TwoRows()));
    const TLogFileReading reading = ReadLogFile(path);
    QVERIFY2(reading, reading.Log.Error.c_str());
    QCOMPARE(reading.Log.Log.Group, std::string("Gruppe 2"));
    QCOMPARE(reading.Log.Log.Rows.size(), std::size_t{2});
    QCOMPARE(reading.Log.Log.Rows[1].Voltage, 168.6);
    // Saved again over it with one row less: the file holds the new log, whole.
    TSavedLog shorter = TwoRows();
    // One row fewer makes a shorter text, so anything left of the first save would show in the
    // second reading.
    shorter.Rows.pop_back();
    QVERIFY(WriteLogFile(path, shorter));
    QCOMPARE(ReadLogFile(path).Log.Log.Rows.size(), std::size_t{1});
}

// Files that are no log of this version, as a teacher's folder may hold them: each refused with
// what it is, none written to.
void TestLogFile::whatIsNoLogIsNamed_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: not a file of its own (see the row)
    QTest::addColumn<int>("read");
    QTest::addColumn<Problem>("kind");
    QTest::newRow("a CSV export") << QByteArray("\xEF\xBB\xBFNr.;U in V\r\n1;168\r\n") << int(Read::Read)
                                  << Problem::Foreign;
    QTest::newRow("a newer version") << QByteArray("Zerbanik-Messprotokoll 3\nsaved-at 1\n") << int(Read::Read)
                                     << Problem::Newer;
    // One digit of a real log's text is changed and its length kept; this must come back as
    // Damaged, not as a log of another group.
    QByteArray damaged = QByteArray::fromStdString(SavedLogText(TwoRows()));
    damaged.replace("Gruppe 2", "Gruppe 9");
    QTest::newRow("a changed log") << damaged << int(Read::Read) << Problem::Damaged;
    QTest::newRow("a folder") << QByteArray() << int(Read::NotAFile) << Problem::None;
    // One byte over the limit is refused at the read itself, so no text is judged and the kind
    // stays None.
    QTest::newRow("larger than any log") << QByteArray(int(kLargestSavedLog) + 1, 'x') << int(Read::TooLarge)
                                         << Problem::None;
}

void TestLogFile::whatIsNoLogIsNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, read);
    QFETCH(Problem, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse"));
    // Empty bytes stand for a folder at the path, so this table cannot describe an empty file.
    if (bytes.isEmpty())
        QVERIFY(QDir().mkdir(path));
    else
        Put(path, bytes);
    const TLogFileReading reading = ReadLogFile(path.toStdString());
    QVERIFY(!reading);
    // Read tells how reading the file went, Kind what was wrong with its text: the CSV export
    // gives Read with Foreign, the folder NotAFile with None.
    QCOMPARE(int(reading.Read), read);
    QCOMPARE(reading.Log.Kind, kind);
    QVERIFY(reading.Log.Log.Rows.empty());
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes); // read, never changed
    }
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_log_file.moc"
