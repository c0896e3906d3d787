// SPDX-License-Identifier: GPL-3.0-or-later
// The groups' logs a teacher brings together from files and a watched folder.
#include "storage/class_files.h"
#include "../model/csv_texts.h"

#include <QtTest>

#include <unistd.h>

namespace {

std::string LogText(const char* group, int rows)
{
    TSavedLog log;
    log.Group = group;
    log.NextNumber = rows + 1;
    for (int k = 1; k <= rows; ++k) {
        TMeasurement m;
        m.Number = k;
        m.Voltage = 100 + k % 300;
        m.Radius = 0.5e-6;
        log.Rows.push_back(m);
    }
    return SavedLogText(log);
}

void Put(const QString& path, const std::string& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

QStringList Names(const TClassFiles& files)
{
    QStringList names;
    for (const TGroupLog& group : files.Groups())
        names << QString::fromStdString(group.Group) + QLatin1Char(':') + QString::number(group.Rows.size());
    return names;
}

} // namespace

class TestClassFiles : public QObject {
    Q_OBJECT
private slots:
    void folderWithLogsAndOthers();
    void changedFileIsReadAgain();
    void groupNamedByItsFile_data();
    void groupNamedByItsFile();
    void sameGroupCountsOnce();
    void tooManyReadingsNotRead();
};

// A share as the groups leave it: three logs, a damaged one, a hidden half-written copy, a CSV.
// The logs are read, the damaged one named with its kind, the rest not taken for logs; none is
// written to. A fourth log arriving later is added; nothing changed, nothing is read again.
void TestClassFiles::folderWithLogsAndOthers()
{
    QTemporaryDir dir;
    Put(dir.filePath(QStringLiteral("a.zerbanik")), LogText("Gruppe A", 3));
    Put(dir.filePath(QStringLiteral("b.zerbanik")), LogText("Gruppe B", 2));
    Put(dir.filePath(QStringLiteral("c.zerbanik")), LogText("", 4)); // no group said: the file's name
    std::string damaged = LogText("Gruppe D", 2);
    damaged[damaged.find("rows")] = 'R';
    Put(dir.filePath(QStringLiteral("d.zerbanik")), damaged);
    Put(dir.filePath(QStringLiteral(".e.zerbanik.Xy12Ab")), LogText("halb", 1));
    Put(dir.filePath(QStringLiteral("klasse.csv")), "Nr.;U in V\r\n1;168\r\n");
    const QDateTime before = QFileInfo(dir.filePath(QStringLiteral("d.zerbanik"))).lastModified();
    TClassFiles files;
    QVERIFY(files.AddFolder(dir.path()));
    QCOMPARE(files.Files().size(), std::size_t{4});
    QCOMPARE(Names(files), QStringList({"Gruppe A:3", "Gruppe B:2", "c:4"}));
    QCOMPARE(files.Files()[3].Reading.Log.Kind, TSavedLogReading::Problem::Damaged);
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("d.zerbanik"))).lastModified(), before);
    QVERIFY(!files.AddFolder(dir.path())); // nothing new
    Put(dir.filePath(QStringLiteral("f.zerbanik")), LogText("Gruppe F", 5));
    QVERIFY(files.AddFolder(dir.path()));
    QCOMPARE(Names(files).last(), QStringLiteral("Gruppe F:5"));
    // A CSV added by hand is named as no log, and left as it was.
    QVERIFY(files.Add(dir.filePath(QStringLiteral("klasse.csv"))));
    QCOMPARE(files.Files().back().Reading.Log.Kind, TSavedLogReading::Problem::Foreign);
    QFile csv(dir.filePath(QStringLiteral("klasse.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), QByteArray("Nr.;U in V\r\n1;168\r\n"));
}

// A group saves again (or a file copied in half is completed): the new rows count, and a group the
// teacher left out stays left out.
void TestClassFiles::changedFileIsReadAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zerbanik"));
    const std::string whole = LogText("Gruppe A", 3);
    Put(path, whole.substr(0, whole.size() / 2));
    TClassFiles files;
    QVERIFY(files.Add(path));
    QVERIFY(files.Groups().empty());
    QCOMPARE(files.Files()[0].Reading.Log.Kind, TSavedLogReading::Problem::Damaged);
    Put(path, whole);
    QVERIFY(files.Add(path));
    QCOMPARE(Names(files), QStringList({"Gruppe A:3"}));
    files.SetIncluded(0, false);
    Put(path, LogText("Gruppe A", 5));
    QVERIFY(files.Add(path)); // a different size: read again
    QCOMPARE(Names(files), QStringList({"Gruppe A:5"}));
    QVERIFY(!files.Groups()[0].Included);
    QCOMPARE(files.Files().size(), std::size_t{1});
}

void TestClassFiles::groupNamedByItsFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("group");
    // The export's name as the program offers it, in either language: the group's part.
    QTest::newRow("German export") << "Messprotokoll Gruppe 5.csv" << "Gruppe 5";
    QTest::newRow("English export") << "Measurement log Group 2.csv" << "Group 2";
    // A name of the group's own, or the offer before a group was said: as it stands.
    QTest::newRow("own name") << "tisch4.csv" << "tisch4";
    QTest::newRow("no group said") << "Messprotokoll.csv" << "Messprotokoll";
    QTest::newRow("the words inside") << "Unser Messprotokoll 3.csv" << "Unser Messprotokoll 3";
}

// A CSV export says no group: the class's results name it by its file.
void TestClassFiles::groupNamedByItsFile()
{
    QFETCH(QString, file);
    QFETCH(QString, group);
    QTemporaryDir dir;
    TMeasurement row;
    row.Number = 1;
    row.Voltage = 168;
    row.Radius = 0.5e-6;
    Put(dir.filePath(file), "\xEF\xBB\xBF" + GermanCsv({row}));
    TClassFiles files;
    files.SetCsvLanguages({GermanCsvTexts(), EnglishCsvTexts()});
    QVERIFY(files.Add(dir.filePath(file)));
    QCOMPARE(Names(files), QStringList({group + QStringLiteral(":1")}));
}

// A copied file came in as a second "Gruppe 2" and counted twice, a hard link to a log was read
// (and held in memory) twice, and a file removed from the watched folder stayed as "not found".
void TestClassFiles::sameGroupCountsOnce()
{
    QTemporaryDir dir;
    Put(dir.filePath(QStringLiteral("a.zerbanik")), LogText("Gruppe 1", 3));
    Put(dir.filePath(QStringLiteral("b.zerbanik")), LogText("Gruppe 2", 4));
    Put(dir.filePath(QStringLiteral("b - Kopie.zerbanik")), LogText("Gruppe 2", 4));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.zerbanik")), dir.filePath(QStringLiteral("x.lnk"))));
    QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("a.zerbanik"))).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("z.zerbanik"))).constData()), 0);
    TClassFiles files;
    QVERIFY(files.AddFolder(dir.path()));
    QCOMPARE(Names(files), QStringList({"Gruppe 1:3", "Gruppe 2:4"}));
    // "b - Kopie" comes first by name: it counts, "b" is the repeat.
    std::vector<TClassFiles::TRepeat> repeats;
    files.Groups(nullptr, &repeats);
    QCOMPARE(repeats.size(), std::size_t{1});
    QCOMPARE(QFileInfo(files.Files()[repeats[0].File].Path).fileName(), QStringLiteral("b.zerbanik"));
    QCOMPARE(QFileInfo(files.Files()[repeats[0].Counted].Path).fileName(), QStringLiteral("b - Kopie.zerbanik"));
    const TClassFiles::TFile& link = files.Files().back();
    QCOMPARE(QFileInfo(link.Path).fileName(), QStringLiteral("z.zerbanik"));
    QCOMPARE(link.SameFileAs, dir.filePath(QStringLiteral("a.zerbanik")));
    QVERIFY(link.Reading.Log.Log.Rows.empty()); // not read a second time
    // The copy removed: the other counts, and the copy leaves the list; the first name of the hard
    // link removed: the second reads for itself.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("b - Kopie.zerbanik"))));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("a.zerbanik"))));
    QVERIFY(files.AddFolder(dir.path()));
    QCOMPARE(Names(files), QStringList({"Gruppe 2:4", "Gruppe 1:3"}));
    repeats.clear();
    files.Groups(nullptr, &repeats);
    QVERIFY(repeats.empty());
    QCOMPARE(files.Files().size(), std::size_t{2});
}

// A log of more readings than the class's results read from a group is not read whole: its memory
// stays bounded (a 10^6-row log took 1.8 GB) and the reason is the number, not "no log of this program".
void TestClassFiles::tooManyReadingsNotRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zerbanik"));
    Put(path, LogText("Gruppe 9", static_cast<int>(kMostGroupReadings) + 1));
    TClassFiles files;
    QVERIFY(files.Add(path));
    QVERIFY(files.Groups().empty());
    QVERIFY(files.Files()[0].Reading.TooManyReadings);
    Put(path, LogText("Gruppe 9", static_cast<int>(kMostGroupReadings)));
    QVERIFY(files.Add(path));
    QCOMPARE(Names(files), QStringList({QStringLiteral("Gruppe 9:%1").arg(kMostGroupReadings)}));
}

QTEST_GUILESS_MAIN(TestClassFiles)
#include "tst_class_files.moc"
