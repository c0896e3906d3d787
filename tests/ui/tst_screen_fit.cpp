// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to the screen: the factor for a screen, and the --scale argument.
#include "ui/program/command_line.h"
#include "ui/main_window/screen_fit.h"

#include <QtTest>

// Checks three functions that take plain values and return plain results: the window's scale for a
// screen size, the parsing of the arguments, and whether the user has chosen a widget style. Qt
// Test pairs the slots by name: the one ending in _data fills a table, then its partner runs once
// for each row and fetches the columns by name. The tests share no state, so they can run in any
// order and without a screen.
class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void fitScale_data();
    void fitScale();
    void commandLine_data();
    void commandLine();
    void styleChosen_data();
    void styleChosen();
};

void TestScreenFit::fitScale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("beside"); // the measuring windows' room: beside the layout, else below
    // The layout is 1014 x 657; 32 pixels are left for the title bar.
    QTest::newRow("projector 1920 x 1080: room beside") << QSize(1920, 1080) << 1.35 << true;
    // Twice the projector's size, yet 2.71 and not 2.70: the factor comes from this screen's own
    // size, kept to hundredths. The width sets the limit, since the height alone would allow (2160
    // - 32) / 657 = 3.23.
    QTest::newRow("4K 3840 x 2160: room beside") << QSize(3840, 2160) << 2.71 << true;
    // The layout alone could grow to 1280 / 1014 = 1.26 here. The room kept for the measuring
    // windows holds the factor at 1.
    QTest::newRow("1280 x 1024: room below") << QSize(1280, 1024) << 1.0 << false;
    QTest::newRow("1366 x 768: not below 1") << QSize(1366, 768) << 1.0 << true;
    // Smaller than the layout itself, where a plain quotient would be 800 / 1014 = 0.78.
    QTest::newRow("small 800 x 600: not below 1") << QSize(800, 600) << 1.0 << true;
    QTest::newRow("tiny 640 x 480: not below 1") << QSize(640, 480) << 1.0 << true;
    // An empty size must still give a usable factor, not 0.
    QTest::newRow("no screen size") << QSize(0, 0) << 1.0 << true;
}

void TestScreenFit::fitScale()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QFETCH(bool, beside);
    // QCOMPARE lets doubles differ only by rounding noise, so a factor of 1.355 would fail against
    // 1.35.
    QCOMPARE(FitScale(available), scale);
    // What it promises above 1: the scaled layout and the measuring windows' room fit the screen.
    if (scale > 1) {
        // The extra room widens the layout or makes it taller, never both. The column "beside" is
        // read only in this branch, so it has no effect in rows that expect 1.0.
        const QSize needed = beside ? QSize(kLayoutSize.width() + kToolRoomBeside, kLayoutSize.height())
                                    : QSize(kLayoutSize.width(), kLayoutSize.height() + kToolRoomBelow);
        QVERIFY(needed.width() * scale <= available.width());
        // The title bar does not grow with the layout, so its 32 pixels are added after scaling:
        // 657 * 1.35 + 32 = 918.95, within the projector's 1080.
        QVERIFY(needed.height() * scale + 32 <= available.height());
    }
}

void TestScreenFit::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Kept as int, so each row converts its enum value: the type streamed into a column must be
    // the one declared for it.
    QTest::addColumn<int>("action"); // TCommandLine::Action
    QTest::addColumn<double>("scale"); // 0: none
    QTest::addColumn<QString>("text"); // a piece of the help, version or error text
    QTest::addColumn<QString>("file"); // the log to open
    using A = TCommandLine::Action;
    // The first argument is the program's name and must not be taken for a log to open.
    QTest::newRow("none") << QStringList{"zerbanik"} << int(A::Run) << 0.0 << QString() << QString();
    QTest::newRow("--scale 1") << QStringList{"zerbanik", "--scale", "1"} << int(A::Run) << 1.0 << QString() << QString();
    // The values "offscreen" and ":3" belong to Qt's options. If the parser did not skip them with
    // their options, they would count as files and the row would end in an error.
    QTest::newRow("--scale=1.5 among Qt's options")
        << QStringList{"zerbanik", "-platform", "offscreen", "--scale=1.5", "-display", ":3", "-reverse"} << int(A::Run)
        << 1.5 << QString() << QString();
    QTest::newRow("Qt's --style=fusion") << QStringList{"zerbanik", "--style=fusion"} << int(A::Run) << 0.0 << QString() << QString();
    QTest::newRow("below 1: refused") << QStringList{"zerbanik", "--scale", "0.8"} << int(A::Error) << 0.0
                                      << QStringLiteral("kleiner als 1") << QString();
    QTest::newRow("too large") << QStringList{"zerbanik", "--scale", "9"} << int(A::Error) << 0.0
                               << QStringLiteral("höchstens 4") << QString();
    QTest::newRow("not a number") << QStringList{"zerbanik", "--scale=gross"} << int(A::Error) << 0.0
                                  << QStringLiteral("\"gross\"") << QString();
    // The number is read with a decimal point even though the messages are German. "1,5" is
    // refused whole, not cut to 1.
    QTest::newRow("a comma is no decimal point") << QStringList{"zerbanik", "--scale", "1,5"} << int(A::Error) << 0.0
                                                 << QStringLiteral("\"1,5\"") << QString();
    QTest::newRow("value missing") << QStringList{"zerbanik", "--scale"} << int(A::Error) << 0.0
                                   << QStringLiteral("zerbanik: --scale braucht einen Wert.\n") << QString();
    // The scale of 2 is valid, yet 0.0 is expected: after an error the result carries no scale,
    // even one read before it.
    QTest::newRow("--language without its value") << QStringList{"zerbanik", "--scale", "2", "--language"} << int(A::Error)
                                                  << 0.0 << QStringLiteral("zerbanik: --language braucht einen Wert.\n")
                                                  << QString();
    QTest::newRow("unknown option") << QStringList{"zerbanik", "--bogus"} << int(A::Error) << 0.0
                                    << QStringLiteral("Unbekannte Option „--bogus“") << QString();
    // Named as written: once "-xyz" was reported as "--xyz".
    QTest::newRow("unknown option with one dash") << QStringList{"zerbanik", "-xyz"} << int(A::Error) << 0.0
                                                  << QStringLiteral("Unbekannte Option „-xyz“") << QString();
    // The closing quote right after the name shows that "=rot" is left out of the message.
    QTest::newRow("unknown option with a value") << QStringList{"zerbanik", "--farbe=rot"} << int(A::Error) << 0.0
                                                 << QStringLiteral("Unbekannte Option „--farbe“") << QString();
    QTest::newRow("a log to open") << QStringList{"zerbanik", "--scale", "1", "gruppe 3.zerbanik"} << int(A::Run) << 1.0
                                   << QString() << QStringLiteral("gruppe 3.zerbanik");
    // The message names the second file, and File stays empty although the first one was
    // acceptable.
    QTest::newRow("two files") << QStringList{"zerbanik", "a.zerbanik", "b.zerbanik"} << int(A::Error) << 0.0
                               << QStringLiteral("„b.zerbanik“") << QString();
    QTest::newRow("--help") << QStringList{"zerbanik", "--help"} << int(A::Help) << 0.0 << QStringLiteral("--scale FAKTOR") << QString();
    QTest::newRow("-h") << QStringList{"zerbanik", "-h"} << int(A::Help) << 0.0 << QStringLiteral("Aufruf: zerbanik") << QString();
    QTest::newRow("--version") << QStringList{"zerbanik", "--version"} << int(A::Version) << 0.0
                               << QStringLiteral("zerbanik 9.8.7\n") << QString();
    // --teacher takes no value, so the argument after it is the log.
    QTest::newRow("--teacher with a log") << QStringList{"zerbanik", "--teacher", "klasse.zerbanik"} << int(A::Run) << 0.0
                                          << QString() << QStringLiteral("klasse.zerbanik");
    // One dash is Qt's: our own options are not taken with it.
    QTest::newRow("-teacher") << QStringList{"zerbanik", "-teacher"} << int(A::Error) << 0.0
                              << QStringLiteral("Unbekannte Option „-teacher“") << QString();
    QTest::newRow("-scale=2") << QStringList{"zerbanik", "-scale=2"} << int(A::Error) << 0.0
                              << QStringLiteral("Unbekannte Option „-scale“") << QString();
    QTest::newRow("--teacher takes no value") << QStringList{"zerbanik", "--teacher=ja"} << int(A::Error) << 0.0
                                              << QStringLiteral("--teacher") << QString();
}

void TestScreenFit::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(double, scale);
    QFETCH(QString, text);
    QFETCH(QString, file);
    // The version is passed in, so the --version row does not depend on the program's real one.
    const TCommandLine command = ParseCommandLine(arguments, QStringLiteral("9.8.7"));
    QCOMPARE(command.File, file);
    QCOMPARE(int(command.What), action);
    // 0.0 can stand for "no scale" because a given scale below 1 is refused.
    QCOMPARE(command.Scale.value_or(0.0), scale);
    // Only the exact argument counts: for "-teacher" and "--teacher=ja" the flag must stay false.
    QCOMPARE(command.Teacher, arguments.contains(QStringLiteral("--teacher")));
    QVERIFY2(command.Text.contains(text), qPrintable(command.Text));
    if (command.What == TCommandLine::Action::Error)
        QVERIFY(command.Text.contains(QStringLiteral("Aufruf: zerbanik"))); // the usage with every error
    // A terminal's 80 columns, the usage's bracketed parts whole.
    for (const QString& line : command.Text.split(u'\n'))
        QVERIFY2(line.size() <= 80 && line.count(u'[') == line.count(u']'), qPrintable(line));
}

void TestScreenFit::styleChosen_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Stands for the value of QT_STYLE_OVERRIDE, handed over as a string so that the test leaves
    // the environment alone.
    QTest::addColumn<QString>("override");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("nothing") << QStringList{"zerbanik"} << QString() << false;
    QTest::newRow("-style windows") << QStringList{"zerbanik", "-style", "windows"} << QString() << true;
    QTest::newRow("-style=windows") << QStringList{"zerbanik", "-style=windows"} << QString() << true;
    QTest::newRow("--style windows") << QStringList{"zerbanik", "--style", "windows"} << QString() << true;
    QTest::newRow("QT_STYLE_OVERRIDE") << QStringList{"zerbanik"} << QStringLiteral("windows") << true;
    // With nothing after it, -style names no style, so none counts as chosen.
    QTest::newRow("-style without its value") << QStringList{"zerbanik", "-style"} << QString() << false;
    // After "--" the arguments are no longer options, so even "-style" followed by "x" chooses
    // nothing.
    QTest::newRow("a log named -style after --") << QStringList{"zerbanik", "--", "-style", "x"} << QString() << false;
}

// Regression: -style was overridden by Fusion after Qt had read it, though Qt's options are said to work.
void TestScreenFit::styleChosen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, override);
    QFETCH(bool, chosen);
    QCOMPARE(StyleChosen(arguments, override), chosen);
}

// Runs without an application object, so the functions tested here must not come to need one.
QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
