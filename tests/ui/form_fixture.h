// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh main window for each test, shown and active, with the program's style and fonts, a
// fixed random seed and the end request counted instead of ending the test program.
#include "model/droplet_table.h"
#include "model/motion_loop.h"
#include "model/extra_physics.h"
#include "model/physical_constants.h"
#include "model/plate_voltage.h"
#include "model/runtime_random.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/vcl_font.h"
#include "ui/main_window/info_panel.h"
#include "ui/program/language.h"
#include "ui/main_window/paint_box.h"
#include "ui/main_window/radius_popup.h"
#include "ui/main_window/voltage_column.h"

#include <QLineEdit>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

#include <signal.h> // kill(pid, 0): is a process alive
#include <functional>
#include <memory>

// For a window that did not appear: whether the X server and window manager started by
// scripts/desktop (ZERBANIK_DESKTOP_PIDS) still run.
inline QString DesktopState()
{
    const QStringList pids = qEnvironmentVariable("ZERBANIK_DESKTOP_PIDS").split(u' ', Qt::SkipEmptyParts);
    if (pids.size() != 2)
        return QStringLiteral("the window was not exposed (not on scripts/desktop)");
    const auto alive = [](const QString& pid) { return ::kill(pid.toInt(), 0) == 0 ? "yes" : "no"; };
    return QStringLiteral("the window was not exposed (X server running: %1, window manager running: %2)")
        .arg(QLatin1String(alive(pids[0])), QLatin1String(alive(pids[1])));
}

inline void PrepareApplication()
{
    // The user's own remembered choices (a slow motion, the radius switch) stay out of the tests.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    // German, as the program starts in a German classroom (its singular and plural forms included).
    static const auto german = InstallLanguage(QStringLiteral("de"));
}

struct FormFixture {
    std::unique_ptr<TForm1> form;
    int endRequests = 0;
    bool germanNumbers = false; // shown numbers as in a German classroom ("0,73 µm"), whatever the test's locale

    // keepChoices: a second start of the same user, with what the first one remembered.
    void Open(std::uint32_t seed = 20261215, bool keepChoices = false)
    {
        if (germanNumbers)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        LoopHalted = false;
        endRequests = 0;
        // Every test starts as a user who never chose anything (the test-mode settings file).
        if (!keepChoices)
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zerbanik"), QStringLiteral("Zerbanik")).clear();
        form = std::make_unique<TForm1>();
        form->RequestEnd = [this] { ++endRequests; };
        RandSeed = seed; // after FormCreate, which seeds from the clock
        form->ShowAtStart();
        QVERIFY2(QTest::qWaitForWindowExposed(form.get()), qPrintable(DesktopState()));
        QTRY_VERIFY(form->Edit2->text() != QStringLiteral("Edit2")); // activated
    }

    void Close()
    {
        form.reset();
        DropletCount = 0;
        if (germanNumbers)
            QLocale::setDefault(QLocale::system());
    }
};

// A droplet of `charges` elementary charges whose centre lies on the view pixel (col,row), at rest.
inline void AddDropletAt(int col, int row, long double radius, int charges = 1)
{
    AddDroplet((col - 220) / 5000000.0L, (220 - row) / 5000000.0L, 0, 0, charges * kElementaryCharge, radius);
}

// Gives the droplet in `slot` the charge with which it drifts at `velocity` (m/s, upward) at the
// plate voltage now set (not 0 V): a click records the drift a droplet settles to at that voltage.
inline void GiveDrift(int slot, long double velocity)
{
    TDroplet& d = Droplets[slot];
    const long double r = d.Radius;
    d.Charge = static_cast<double>((DropletMass(r) * kGravity + kStokesDrag * r * velocity) * kPlateDistance / Voltage);
    d.VY = velocity;
}

// Runs `action` once after `ms` milliseconds, inside whatever loop is running then.
inline void After(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, std::move(action));
}

// The safety stop of every test that runs the motion loop: after `ms` it ends all loops.
class SafetyStop {
public:
    explicit SafetyStop(int ms = 8000)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            fired = true;
            StopRequested = true;
            DropletCount = 0;
        });
        m_timer.start(ms);
    }
    bool fired = false;

private:
    QTimer m_timer;
};

// What the window tests share: the program set up once, a fresh main window before each test and
// its end after it. germanNumbers: shown numbers as in a German classroom, whatever the locale.
class TFormTest : public QObject {
    Q_OBJECT
protected:
    explicit TFormTest(bool germanNumbers) { m_fixture.germanNumbers = germanNumbers; }
    TForm1& form() { return *m_fixture.form; }
    FormFixture m_fixture;

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() { m_fixture.Open(); }
    void cleanup() { m_fixture.Close(); }
};
