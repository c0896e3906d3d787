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
    // The layout is 1014 x 657; 32 pixels are left for the title bar.
    QTest::newRow("projector 1920 x 1080: height decides") << QSize(1920, 1080) << 1.59;
    QTest::newRow("1280 x 1024: width decides") << QSize(1280, 1024) << 1.26;
    QTest::newRow("exactly the layout") << QSize(1014, 689) << 1.0;
    QTest::newRow("small 800 x 600: shrinks") << QSize(800, 600) << 0.78;
    QTest::newRow("tiny: not below the limit") << QSize(400, 300) << kSmallestScale;
    QTest::newRow("no screen size") << QSize(0, 0) << 1.0;
}

void TestScreenFit::fitScale()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QCOMPARE(FitScale(available), scale);
    // What it promises: the scaled layout fits the screen (above the smallest factor).
    if (scale > kSmallestScale && !available.isEmpty()) {
        QVERIFY(kLayoutSize.width() * scale <= available.width());
        QVERIFY(kLayoutSize.height() * scale + 32 <= available.height());
    }
}

void TestScreenFit::scaleArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("scale"); // 0: none
    QTest::addColumn<QStringList>("left");
    QTest::newRow("none") << QStringList{"zerbanik"} << 0.0 << QStringList{"zerbanik"};
    QTest::newRow("--scale 1") << QStringList{"zerbanik", "--scale", "1"} << 1.0 << QStringList{"zerbanik"};
    QTest::newRow("--scale=1.5 among others") << QStringList{"zerbanik", "-x", "--scale=1.5", "y"} << 1.5
                                              << QStringList{"zerbanik", "-x", "y"};
    QTest::newRow("too large") << QStringList{"zerbanik", "--scale", "9"} << 0.0 << QStringList{"zerbanik"};
    QTest::newRow("not a number") << QStringList{"zerbanik", "--scale=gross"} << 0.0 << QStringList{"zerbanik"};
}

void TestScreenFit::scaleArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, scale);
    QFETCH(QStringList, left);
    std::vector<QByteArray> storage;
    for (const QString& a : arguments)
        storage.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    const std::optional<double> taken = TakeScaleArgument(argc, argv.data());
    QCOMPARE(taken.value_or(0.0), scale);
    QStringList rest;
    for (int i = 0; i < argc; ++i)
        rest << QString::fromUtf8(argv[static_cast<std::size_t>(i)]);
    QCOMPARE(rest, left);
    QCOMPARE(argv[static_cast<std::size_t>(argc)], nullptr);
}

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
