// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to the screen: the factor for a screen, and the --scale argument.
#include "ui/screen_fit.h"

#include <QtTest>

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void fitScale_data();
    void fitScale();
    void scaleArgument_data();
    void scaleArgument();
};

void TestScreenFit::fitScale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("beside"); // the measuring windows' room: beside the layout, else below
    // The layout is 1014 x 657; 32 pixels are left for the title bar.
    QTest::newRow("projector 1920 x 1080: room beside") << QSize(1920, 1080) << 1.35 << true;
    QTest::newRow("4K 3840 x 2160: room beside") << QSize(3840, 2160) << 2.71 << true;
    QTest::newRow("1280 x 1024: room below") << QSize(1280, 1024) << 1.0 << false;
    QTest::newRow("1366 x 768: not below 1") << QSize(1366, 768) << 1.0 << true;
    QTest::newRow("small 800 x 600: not below 1") << QSize(800, 600) << 1.0 << true;
    QTest::newRow("tiny 640 x 480: not below 1") << QSize(640, 480) << 1.0 << true;
    QTest::newRow("no screen size") << QSize(0, 0) << 1.0 << true;
}

void TestScreenFit::fitScale()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QFETCH(bool, beside);
    QCOMPARE(FitScale(available), scale);
    // What it promises above 1: the scaled layout and the measuring windows' room fit the screen.
    if (scale > 1) {
        const QSize needed = beside ? QSize(kLayoutSize.width() + kToolRoomBeside, kLayoutSize.height())
                                    : QSize(kLayoutSize.width(), kLayoutSize.height() + kToolRoomBelow);
        QVERIFY(needed.width() * scale <= available.width());
        QVERIFY(needed.height() * scale + 32 <= available.height());
    }
}

void TestScreenFit::scaleArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("scale"); // 0: none
    QTest::addColumn<QString>("error"); // a piece of the reason; empty: accepted
    QTest::addColumn<QStringList>("left");
    QTest::newRow("none") << QStringList{"zerbanik"} << 0.0 << QString() << QStringList{"zerbanik"};
    QTest::newRow("--scale 1") << QStringList{"zerbanik", "--scale", "1"} << 1.0 << QString() << QStringList{"zerbanik"};
    QTest::newRow("--scale=1.5 among others") << QStringList{"zerbanik", "-x", "--scale=1.5", "y"} << 1.5 << QString()
                                              << QStringList{"zerbanik", "-x", "y"};
    QTest::newRow("below 1: refused") << QStringList{"zerbanik", "--scale", "0.8"} << 0.0
                                      << QStringLiteral("kleiner als 1") << QStringList{"zerbanik"};
    QTest::newRow("too large") << QStringList{"zerbanik", "--scale", "9"} << 0.0 << QStringLiteral("höchstens 4")
                               << QStringList{"zerbanik"};
    QTest::newRow("not a number") << QStringList{"zerbanik", "--scale=gross"} << 0.0 << QStringLiteral("\"gross\"")
                                  << QStringList{"zerbanik"};
    QTest::newRow("value missing") << QStringList{"zerbanik", "--scale"} << 0.0 << QStringLiteral("Zahl")
                                   << QStringList{"zerbanik"};
}

void TestScreenFit::scaleArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, scale);
    QFETCH(QString, error);
    QFETCH(QStringList, left);
    std::vector<QByteArray> storage;
    for (const QString& a : arguments)
        storage.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    const TScaleArgument taken = TakeScaleArgument(argc, argv.data());
    QCOMPARE(taken.Factor.value_or(0.0), scale);
    if (error.isEmpty())
        QVERIFY(taken.Error.empty());
    else
        QVERIFY2(QString::fromStdString(taken.Error).contains(error), taken.Error.c_str());
    QStringList rest;
    for (int i = 0; i < argc; ++i)
        rest << QString::fromUtf8(argv[static_cast<std::size_t>(i)]);
    QCOMPARE(rest, left);
    QCOMPARE(argv[static_cast<std::size_t>(argc)], nullptr);
}

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
