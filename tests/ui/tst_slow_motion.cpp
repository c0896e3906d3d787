// SPDX-License-Identifier: GPL-3.0-or-later
// The steady slow motion in the window: the stopwatch and the droplets keep one time (the fall
// method's radius is right at any k), a slow drift is seen moving, and the teacher's choice is
// remembered per user over a lab's system-wide preset. Run with XDG_CONFIG_DIRS set to a folder
// of the test's own (the preset is written there).
#include "form_fixture.h"
#include "model/simulated_clock.h"
#include "model/steady_pace.h"
#include "ui/program/teacher_choices.h"
#include "ui/tools/tools_window.h"
#include "ui/log/charge_histogram.h"
#include "ui/log/measurement_log_window.h"
#include "ui/log/measurement_table_model.h"
#include "ui/reports_exports/report_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <cmath>

class TestSlowMotion : public QObject {
    Q_OBJECT
    FormFixture m_fixture;
    TForm1& form() { return *m_fixture.form; }

    static QString PresetFile()
    {
        return qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':').first() + QStringLiteral("/Zerbanik/Zerbanik.conf");
    }

private slots:
    void initTestCase()
    {
        PrepareApplication();
        QVERIFY2(qEnvironmentVariableIsSet("XDG_CONFIG_DIRS"), "run with XDG_CONFIG_DIRS set (see tests/ui/CMakeLists.txt)");
        QFile::remove(PresetFile());
        UseFixedPresetFileForTests(QString()); // no file of this machine's own counts here
    }
    void cleanup()
    {
        m_fixture.Close();
        QFile::remove(PresetFile());
        QDir(TeacherChoicesFile()).removeRecursively();
        QFile::remove(TeacherChoicesFile());
    }
    static void Write(const QString& path, const QByteArray& text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void fallMethodAtEveryPace_data();
    void fallMethodAtEveryPace();
    void slowDriftIsSeen();
    void switchingKeepsTheDroplets();
    void choiceRememberedOverThePreset();
    void invalidChoiceFallsBackToThePreset_data();
    void invalidChoiceFallsBackToThePreset();
    void aChoiceThatCannotBeWrittenIsTold();
    void teacherFixesWhatPupilsSee();
    void radiusSwitchLockedByThePreset();
    void locksHoldWhateverTheFoldersNamed_data();
    void locksHoldWhateverTheFoldersNamed();
    void scaleLinesRemembered();
};

void TestSlowMotion::fallMethodAtEveryPace_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("k = 1") << 1;
    QTest::newRow("k = 50") << 50;
}

// At 0 V a droplet of 0.7 µm falls for one real second; the stopwatch's time and the distance
// fallen give its radius within 1 %.
void TestSlowMotion::fallMethodAtEveryPace()
{
    QFETCH(int, k);
    m_fixture.Open();
    form().Lab().SetSlowMotion(k);
    form().TrackBar1->setValue(500); // 0 V
    AddDropletAt(220, 60, 0.7e-6L, 2);
    LoopHalted = true; // droplets waiting: "Weiter" starts the loop
    long double fallen = 0;
    After(100, [this, &fallen] {
        fallen = Droplets[1].Y;
        form().Stopwatch().Start();
    });
    After(1100, [this, &fallen] {
        form().Stopwatch().Stop();
        fallen -= Droplets[1].Y;
        StopRequested = true;
    });
    SafetyStop safety;
    form().PauseOrResume();
    QVERIFY(!safety.fired);
    const long double t = form().Stopwatch().Elapsed();
    QVERIFY(t > 0.8L / k && t < 1.2L / k); // about one real second, slowed k times
    const long double radius = FallMethodRadius(fallen, t);
    QVERIFY2(std::fabs(radius / 0.7e-6L - 1) < 0.01L,
             qPrintable(QStringLiteral("r = %1 µm from %2 µm in %3 s").arg(static_cast<double>(radius * 1e6))
                            .arg(static_cast<double>(fallen * 1e6)).arg(static_cast<double>(t))));
}

// At k = 10, a droplet drifting at 5 µm/s (ten times the "bewegt sich" limit) moves 2.5 pixels per
// real second at scale 1: in two seconds about five.
void TestSlowMotion::slowDriftIsSeen()
{
    m_fixture.Open();
    form().Lab().SetSlowMotion(10);
    AddDropletAt(220, 220, 0.5e-6L, 3);
    const TDroplet& d = Droplets[1];
    const long double mass = 4.0L / 3.0L * 3.14159265358979323846L * d.Radius * d.Radius * d.Radius * 875.3L;
    const long double drag = 6 * 3.14159265358979323846L * 1.8e-5L * d.Radius;
    const long double rising = (mass * 9.81L + drag * 5e-6L) * 6e-3L / d.Charge; // volts for 5 µm/s upward
    LoopHalted = true;
    int rowAtStart = 0, rowAfter = 0;
    const QByteArray dir = qgetenv("ZERBANIK_SCREENSHOT_DIR");
    const auto lens = [this, &dir](const char* name) {
        if (!dir.isEmpty())
            form().PaintBox1->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    };
    After(0, [&] { Voltage = rising; });
    After(500, [&] {
        rowAtStart = d.Row;
        lens("slow-motion-k10-0s");
    });
    After(2500, [&] {
        rowAfter = d.Row;
        lens("slow-motion-k10-2s");
        StopRequested = true;
    });
    SafetyStop safety;
    form().PauseOrResume();
    QVERIFY(!safety.fired);
    const int moved = rowAtStart - rowAfter;
    QVERIFY2(moved >= 4 && moved <= 6, qPrintable(QStringLiteral("%1 pixels in 2 s").arg(moved)));
}

// Slow motion, the original pace, slow motion again, mid-run: no droplet jumps (the first frame
// after the switch carries one frame's time, not the 300 ms since the last slow-motion frame), and
// none is lost (regression: a switch during the frame's wait divided its time by a pace of 0).
void TestSlowMotion::switchingKeepsTheDroplets()
{
    m_fixture.Open();
    form().Lab().SetSlowMotion(10);
    form().TrackBar1->setValue(500); // 0 V: it falls at 52 µm/s
    AddDropletAt(220, 100, 0.7e-6L, 2);
    LoopHalted = true;
    long double before = 0, largestJump = 0;
    const auto look = [&] {
        largestJump = std::max(largestJump, std::fabs(Droplets[1].Y - before));
        before = Droplets[1].Y;
    };
    After(0, [&] { before = Droplets[1].Y; });
    for (int ms = 20; ms <= 640; ms += 10)
        After(ms, look);
    After(100, [this] { form().Lab().SetSlowMotion(0); });
    After(400, [this] { form().Lab().SetSlowMotion(10); });
    After(550, [this] { form().Lab().SetSlowMotion(0); });
    After(650, [] { StopRequested = true; });
    SafetyStop safety;
    form().PauseOrResume();
    QCOMPARE(DropletCount, 1); // ended by the stop, with its droplet: none was lost at a switch
    QVERIFY(!safety.fired);
    // In 10 ms of real time at k = 10: 1 ms in the experiment, 0.05 µm; a late frame on a busy
    // machine catches up a few more. The 300 ms carried over would be 1.6 µm, eight pixels.
    QVERIFY2(largestJump < 0.6e-6L, qPrintable(QStringLiteral("%1 µm in 10 ms").arg(static_cast<double>(largestJump * 1e6))));
}

void TestSlowMotion::choiceRememberedOverThePreset()
{
    // A lab's preset: slow motion 5, no radius on a click.
    QVERIFY(QDir().mkpath(QFileInfo(PresetFile()).path()));
    QFile preset(PresetFile());
    QVERIFY(preset.open(QIODevice::WriteOnly));
    preset.write("[Messwerkzeuge]\nZeitlupe=5\nRadiusAnzeigen=false\n");
    preset.close();
    m_fixture.Open();
    QCOMPARE(form().Lab().SlowMotion(), 5);
    QVERIFY(!form().TrackBar2->isEnabled());
    form().Button10Click();
    QCOMPARE(form().Tools()->PaceBox->currentData().toInt(), 5);
    QVERIFY(!form().Tools()->ShowRadiusBox->isChecked());
    // The teacher chooses 20: it holds at the next start, over the preset; the radius stays preset.
    QComboBox& pace = *form().Tools()->PaceBox;
    pace.setCurrentIndex(pace.findData(20));
    emit pace.activated(pace.currentIndex());
    QCOMPARE(form().Lab().SlowMotion(), 20);
    m_fixture.Close();
    m_fixture.Open(20261215, true);
    QCOMPARE(form().Lab().SlowMotion(), 20);
    form().Button10Click();
    QCOMPARE(form().Tools()->PaceBox->currentData().toInt(), 20);
    QVERIFY(!form().Tools()->ShowRadiusBox->isChecked());
    // No preset and nothing chosen: the original pace, the radius shown, the speed slider on.
    m_fixture.Close();
    QFile::remove(PresetFile());
    m_fixture.Open();
    QCOMPARE(form().Lab().SlowMotion(), 0);
    QVERIFY(form().TrackBar2->isEnabled());
    form().Button10Click();
    QVERIFY(form().Tools()->ShowRadiusBox->isChecked());
}

// A typing error in the user's file is no choice: it once hid the lab's preset behind it.
void TestSlowMotion::invalidChoiceFallsBackToThePreset_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<int>("slowMotion");
    QTest::addColumn<bool>("showRadius");
    QTest::newRow("letters") << QByteArray("Zeitlupe=abc\nRadiusAnzeigen=vielleicht\n") << 5 << false;
    QTest::newRow("a number that is no choice") << QByteArray("Zeitlupe=7\n") << 5 << false;
    QTest::newRow("a valid choice wins") << QByteArray("Zeitlupe=20\nRadiusAnzeigen=true\n") << 20 << true;
    QTest::newRow("the original pace chosen") << QByteArray("Zeitlupe=0\n") << 0 << false;
}

void TestSlowMotion::invalidChoiceFallsBackToThePreset()
{
    QFETCH(QByteArray, user);
    QFETCH(int, slowMotion);
    QFETCH(bool, showRadius);
    Write(PresetFile(), "[Messwerkzeuge]\nZeitlupe=5\nRadiusAnzeigen=false\n");
    Write(TeacherChoicesFile(), "[Messwerkzeuge]\n" + user);
    const TTeacherChoices choices = LoadTeacherChoices();
    QCOMPARE(choices.SlowMotion, slowMotion);
    QCOMPARE(choices.ShowRadius, showRadius);
}

// The settings file cannot be written (a folder in its place): the teacher is told once, the
// choice holds for the run. Once it was forgotten without a word.
void TestSlowMotion::aChoiceThatCannotBeWrittenIsTold()
{
    QVERIFY(QDir().mkpath(TeacherChoicesFile()));
    m_fixture.Open();
    form().Button10Click();
    QComboBox& pace = *form().Tools()->PaceBox;
    pace.setCurrentIndex(pace.findData(10));
    emit pace.activated(pace.currentIndex());
    QCOMPARE(form().Lab().SlowMotion(), 10);
    QMessageBox* told = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((told = form().Tools()->findChild<QMessageBox*>(QStringLiteral("ChoiceNotKeptMessage"))) &&
                                 told->isVisible(),
                             20000);
    QVERIFY2(told->text().contains(QDir::toNativeSeparators(TeacherChoicesFile())), qPrintable(told->text()));
    told->accept();
    QTRY_VERIFY_WITH_TIMEOUT(!form().Tools()->findChild<QMessageBox*>(QStringLiteral("ChoiceNotKeptMessage")), 20000);
    pace.setCurrentIndex(pace.findData(20));
    emit pace.activated(pace.currentIndex());
    QCOMPARE(form().Lab().SlowMotion(), 20);
    QVERIFY(!form().Tools()->findChild<QMessageBox*>(QStringLiteral("ChoiceNotKeptMessage"))); // told once
}

// Regression: "Radius beim Anklicken anzeigen" could not be locked, so a pupil at the fall station
// simply ticked it and read r. The preset's RadiusFest holds it as the preset sets it.
void TestSlowMotion::radiusSwitchLockedByThePreset()
{
    Write(PresetFile(), "[Messwerkzeuge]\nRadiusAnzeigen=false\n[Lehrkraft]\nRadiusFest=true\n");
    Write(TeacherChoicesFile(), "[Messwerkzeuge]\nRadiusAnzeigen=true\n[Lehrkraft]\nRadiusFest=false\n");
    const TTeacherChoices choices = LoadTeacherChoices();
    QVERIFY(choices.RadiusFixed);
    QVERIFY(!choices.ShowRadius);
    m_fixture.Open();
    form().Button10Click();
    QCheckBox& radius = *form().Tools()->ShowRadiusBox;
    QVERIFY(!radius.isChecked() && !radius.isEnabled());
    QVERIFY(!radius.accessibleDescription().isEmpty());
    QTest::mouseClick(&radius, Qt::LeftButton); // a pupil tries
    QVERIFY(!radius.isChecked());
    // Without the lock the user's own choice counts, as before.
    Write(PresetFile(), "[Messwerkzeuge]\nRadiusAnzeigen=false\n");
    Write(TeacherChoicesFile(), "[Messwerkzeuge]\nRadiusAnzeigen=true\n"); // (the fixture's start cleared it)
    QVERIFY(LoadTeacherChoices().ShowRadius);
    QVERIFY(!LoadTeacherChoices().RadiusFixed);
}

void TestSlowMotion::locksHoldWhateverTheFoldersNamed_data()
{
    QTest::addColumn<QByteArray>("fixed");  // in the system's own place
    QTest::addColumn<QByteArray>("named");  // in the folder XDG_CONFIG_DIRS names
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("slowMotion");
    QTest::newRow("a pupil's folder without the locks") << QByteArray("[Messwerkzeuge]\nZeitlupe=10\n[Lehrkraft]\nLadungenAusblenden=true\nZeitlupeFest=true\n")
                                                        << QByteArray("[Messwerkzeuge]\nZeitlupe=0\n[Lehrkraft]\nLadungenAusblenden=false\n")
                                                        << true << 10;
    QTest::newRow("the named folder's lock, none in the own place") << QByteArray()
                                                                    << QByteArray("[Messwerkzeuge]\nZeitlupe=5\n[Lehrkraft]\nLadungenAusblenden=true\nZeitlupeFest=true\n")
                                                                    << true << 5;
    QTest::newRow("no lock anywhere") << QByteArray("[Messwerkzeuge]\nZeitlupe=10\n") << QByteArray() << false << 20;
}

// Regression: the preset that hides the charges was not read when the program was started with
// XDG_CONFIG_DIRS naming another folder: a pupil undid the teacher's locks so. They count in the
// system's own place as well (on Windows the registry, which no variable moves).
void TestSlowMotion::locksHoldWhateverTheFoldersNamed()
{
    QFETCH(QByteArray, fixed);
    QFETCH(QByteArray, named);
    QFETCH(bool, hidden);
    QFETCH(int, slowMotion);
    QTemporaryDir system;
    const QString own = system.filePath(QStringLiteral("xdg/Zerbanik/Zerbanik.conf"));
    if (!fixed.isEmpty())
        Write(own, fixed);
    if (!named.isEmpty())
        Write(PresetFile(), named);
    Write(TeacherChoicesFile(), "[Messwerkzeuge]\nZeitlupe=20\n[Lehrkraft]\nLadungenAusblenden=false\nZeitlupeFest=false\n");
    UseFixedPresetFileForTests(own);
    const TTeacherChoices choices = LoadTeacherChoices();
    UseFixedPresetFileForTests(QString());
    QCOMPARE(choices.ChargesHidden, hidden);
    QCOMPARE(choices.PaceFixed, hidden);
    QCOMPARE(choices.SlowMotion, slowMotion);
}

// A lab's preset fixes what pupils see: the charges hidden (q, q/e, the histogram, the estimate,
// the class's results), the X-ray source off, the pace as preset. A pupil's own file undoes none of it.
void TestSlowMotion::teacherFixesWhatPupilsSee()
{
    Write(PresetFile(), "[Messwerkzeuge]\nZeitlupe=5\n[Lehrkraft]\nLadungenAusblenden=true\nRoentgenquelleAus=true\n"
                        "ZeitlupeFest=true\n");
    Write(TeacherChoicesFile(), "[Messwerkzeuge]\nZeitlupe=20\n[Lehrkraft]\nLadungenAusblenden=false\nRoentgenquelleAus=false\n"
                                "ZeitlupeFest=false\n");
    m_fixture.Open(20261215, true);
    QCOMPARE(form().Lab().SlowMotion(), 5);
    form().Button10Click();
    TToolsWindow& tools = *form().Tools();
    QVERIFY(!tools.PaceBox->isEnabled());
    QVERIFY(!tools.IonisingSourceBox->isEnabled() && !tools.IonisingSourceBox->isChecked());
    QVERIFY(!tools.ExposureButton->isEnabled());
    QVERIFY(!form().Lab().IonisingSource());

    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QVERIFY(log.HideChargesBox->isChecked() && !log.HideChargesBox->isEnabled());
    QTest::mouseClick(log.HideChargesBox, Qt::LeftButton); // a pupil tries
    QVERIFY(log.HideChargesBox->isChecked());
    QVERIFY(!log.ClassAction->isEnabled());
    // Three floating droplets (1 e at 168 V, 2 e at 84 V, 3 e at 56 V), enough for an estimate: no q anywhere.
    for (int charges = 1; charges <= 3; ++charges) {
        const int row = 120 + 60 * charges;
        AddDropletAt(200, row, 0.5e-6L, charges);
        form().TrackBar1->setValue(500 - 168 / charges);
        QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(200, row));
        log.AddSnapshot();
    }
    QCOMPARE(log.Measurements().size(), std::size_t{3});
    QVERIFY(log.Table->isColumnHidden(TMeasurementTableModel::ChargeColumn));
    QVERIFY(log.Table->isColumnHidden(TMeasurementTableModel::MultipleColumn));
    QVERIFY(!log.Histogram->isVisible() && !log.EstimateLabel->isVisible());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < TMeasurementTableModel::ColumnCount; ++column) {
            const QString cell = log.TableModel->index(row, column).data().toString();
            QVERIFY2(!cell.contains(QStringLiteral("-1,60")) && !cell.contains(QStringLiteral("1,00")), qPrintable(cell));
        }
    // Regression: a hidden label carried the estimate into what a screen reader reads. The tree
    // (hidden entries too) holds no estimate and no charge.
    QStringList heard;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node)
            return;
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            if (const QString text = node->text(kind); !text.isEmpty())
                heard << text;
        for (int child = 0; child < node->childCount(); ++child)
            walk(node->child(child));
    };
    walk(QAccessible::queryAccessibleInterface(&log));
    for (const QString& text : heard)
        QVERIFY2(!text.contains(QStringLiteral("e ≈")) && !text.contains(QStringLiteral("Elementarladung aus")) &&
                     !text.contains(QStringLiteral("1,60")) && !text.contains(QStringLiteral("10⁻¹⁹ C:")),
                 qPrintable(text));
    QVERIFY(heard.size() > 10); // the tree was read
    const TReportContent report = log.Report();
    QVERIFY(!report.Html.contains(QStringLiteral("q/e")) && !report.Html.contains(QStringLiteral("Elementarladung aus")));
    QTemporaryDir dir;
    QVERIFY(log.ExportTo(dir.filePath(QStringLiteral("protokoll.csv"))));
    QFile csv(dir.filePath(QStringLiteral("protokoll.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(csv.readAll());
    QVERIFY2(!exported.contains(QStringLiteral("q/e")) && !exported.contains(QStringLiteral("q in")), qPrintable(exported));
}

// "mit Linien" holds at the next start, as the user left it; "ohne Linien" too.
void TestSlowMotion::scaleLinesRemembered()
{
    m_fixture.Open();
    QVERIFY(form().RadioButton1->isChecked());
    QTest::mouseClick(form().RadioButton2, Qt::LeftButton);
    QVERIFY(form().RadioButton2->isChecked());
    m_fixture.Close();
    m_fixture.Open(20261215, true);
    QVERIFY(form().RadioButton2->isChecked());
    QTest::mouseClick(form().RadioButton1, Qt::LeftButton);
    m_fixture.Close();
    m_fixture.Open(20261215, true);
    QVERIFY(form().RadioButton1->isChecked());
}

QTEST_MAIN(TestSlowMotion)
#include "tst_slow_motion.moc"
