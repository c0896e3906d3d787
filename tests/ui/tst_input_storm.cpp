// SPDX-License-Identifier: GPL-3.0-or-later
// A class of pupils at the window: thousands of random actions, with fixed seeds, while the motion
// loop runs (and re-enters itself) and while it is idle. After every action the droplet table, the
// voltage controls and the loop nesting must still agree. A failure names its seed and action.
#include "form_fixture.h"
#include "assets/pictures.h"
#include "ui/log/measurement_log_window.h"
#include "ui/tools/tools_window.h"
#include "view/magnifier_view.h"
#include "model/number_text.h"
#include "ui/main_window/panel.h"
#include "ui/main_window/up_down.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <cmath>
#include <random>

namespace {

constexpr double kElementaryCharge = 1.602176462e-19;

class Storm {
public:
    Storm(TForm1& form, std::uint32_t seed, int actions)
        : m_form(form), m_random(seed), m_seed(seed), m_actionsLeft(actions)
    {
        // The empty lens without and with the lines, for comparison.
        const QImage now = ViewBitmap;
        CopyBackground(ApparatusPicture());
        m_emptyLens[0] = ViewBitmap;
        PaintScaleLines(true);
        m_emptyLens[1] = ViewBitmap;
        ViewBitmap = now;
        // Counted on press: the click handler itself may run a motion loop before any later slot.
        QObject::connect(m_form.Button2, &QPushButton::pressed, [this] { ++m_sprays; });
    }

    QString failure;
    bool finished = false;
    int maxDepth = 0;
    int actionsDone = 0;
    int deepBursts = 0;

    void Start()
    {
        // Samples the nesting depth between actions too, wherever events are handled.
        QObject::connect(&m_depthProbe, &QTimer::timeout, [this] { maxDepth = std::max(maxDepth, m_form.Lab().MotionDepth()); });
        m_depthProbe.start(0);
        Next();
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // The next action comes as a posted event, or after a short pause as a timer: either way it
    // runs in whichever event handling comes next, inside a motion loop or outside of one.
    void Next()
    {
        if (!failure.isEmpty() || m_actionsLeft == 0) {
            if (!m_finishing)
                Finish();
            return;
        }
        --m_actionsLeft;
        auto act = [this] { Act(); };
        if (Uniform(0, 9) == 0)
            QTimer::singleShot(Uniform(1, 15), act);
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), act, Qt::QueuedConnection);
    }

    void Finish()
    {
        // Stop everything: clear until every loop has unwound (sprays still queued by a burst may
        // start new ones).
        if (m_form.Lab().MotionDepth() > 0 || DropletCount > 0 || !m_finishing) {
            m_finishing = true;
            m_form.Button1->click();
            QTimer::singleShot(1, [this] { Finish(); });
            return;
        }
        m_depthProbe.stop();
        finished = true;
    }

    // Clicks where a pupil would: at a point of the control, delivered to whatever lies on top there.
    void ClickAt(QWidget* control, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        if (!control->isVisible())
            return;
        const QPoint inForm = control->mapTo(&m_form, local);
        QWidget* target = m_form.childAt(inForm);
        if (!target)
            target = &m_form;
        QTest::mouseClick(target, button, {}, target->mapFrom(&m_form, inForm));
    }
    void ClickCentre(QWidget* control) { ClickAt(control, control->rect().center()); }

    void QueueClick(QPushButton* button)
    {
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    }

    // Checks the state the earlier actions left, schedules the next action before acting (a spray
    // may run a motion loop right here, inside which the storm goes on), acts, and checks again.
    void Act()
    {
        Check();
        if (!failure.isEmpty()) {
            Finish();
            return;
        }
        Next();
        // A clear (or the end command) stops every loop at the end of its pass: unless a spray came
        // since, no loop may start another pass.
        if (m_stopped && m_sprays == m_spraysAtStop && m_form.Lab().MotionPasses() != m_passesAtStop)
            return Fail(QStringLiteral("a loop went on for %1 passes after a stop").arg(m_form.Lab().MotionPasses() - m_passesAtStop));
        if (m_sprays != m_spraysAtStop)
            m_stopped = false;

        const int kind = Uniform(0, 99);
        if (kind < 16) {
            ClickCentre(m_form.Button2); // Sprühen
        } else if (kind < 24) {
            ClickCentre(m_form.Button1); // Löschen
            NoteStop();
        } else if (kind < 40) {
            ClickAt(m_form.PaintBox1, QPoint(Uniform(0, 439), Uniform(0, 439)), Uniform(0, 3) ? Qt::LeftButton : Qt::RightButton);
        } else if (kind < 44 && DropletCount > 0) {
            const TDroplet& d = Droplets[Uniform(1, DropletCount)]; // aim at a droplet
            ClickAt(m_form.PaintBox1, QPoint(std::clamp(d.Col, 0, 439), std::clamp(d.Row, 0, 439)));
        } else if (kind < 52) {
            QWidget* slider = Uniform(0, 1) ? static_cast<QWidget*>(m_form.TrackBar1) : m_form.TrackBar2;
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                           Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
            QTest::keyClick(slider, keys[Uniform(0, 7)]);
        } else if (kind < 58) {
            QSlider* slider = Uniform(0, 1) ? m_form.TrackBar1 : m_form.TrackBar2;
            const QPoint from(Uniform(0, slider->width() - 1), Uniform(0, slider->height() - 1));
            const QPoint to(Uniform(0, slider->width() - 1), Uniform(0, slider->height() - 1));
            QTest::mousePress(slider, Qt::LeftButton, {}, from);
            QTest::mouseMove(slider, to);
            QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
        } else if (kind < 66) {
            // Up-down arrows, often right at a limit.
            if (Uniform(0, 2) == 0)
                m_form.TrackBar1->setValue(Uniform(0, 1) ? 0 : 500);
            ClickCentre(Uniform(0, 1) ? m_form.UpDown1->UpButton() : m_form.UpDown1->DownButton());
        } else if (kind < 72) {
            ClickCentre(Uniform(0, 1) ? m_form.RadioButton1 : m_form.RadioButton2);
        } else if (kind < 80) {
            QPushButton* info[] = {m_form.Button5, m_form.Button6, m_form.Button7, m_form.Button8, m_form.Button3, m_form.Button4};
            ClickCentre(info[Uniform(0, 5)]);
        } else if (kind < 86) {
            // A burst handled in one round of event handling.
            for (int i = Uniform(2, 6); i > 0; --i)
                QueueClick(Uniform(0, 1) ? m_form.Button1 : m_form.Button2);
        } else if (kind < 88) {
            // Ending: the window stays (the test counts the end request) and every loop stops.
            if (Uniform(0, 1))
                ClickCentre(m_form.Ende);
            else
                m_form.close();
            NoteStop();
        } else if (kind < 93) {
            // "Pause" / "Weiter", as the tools window's button: handled wherever events are next
            // handled. "Weiter" starts a loop again, as a spray does.
            QMetaObject::invokeMethod(
                &m_form,
                [this] {
                    ++m_sprays;
                    m_form.PauseOrResume();
                },
                Qt::QueuedConnection);
        } else if (kind < 95) {
            // The measuring windows open and close.
            const bool tools = Uniform(0, 1);
            QWidget* window = tools ? static_cast<QWidget*>(m_form.Tools()) : m_form.MeasurementLog();
            if (window && window->isVisible())
                window->close();
            else if (tools)
                m_form.Button10Click();
            else
                m_form.Button9Click();
        }
        if (m_actionsLeft % 500 == 250) {
            // 200 clear-and-spray pairs, each pair handled in one round: loops nested 200 deep.
            ++deepBursts;
            for (int i = 0; i < 200; ++i) {
                QueueClick(m_form.Button1);
                QueueClick(m_form.Button2);
            }
        }
        ++actionsDone;
        maxDepth = std::max(maxDepth, m_form.Lab().MotionDepth());
        Check();
    }

    // Remembered only when the stop really happened: a covered button takes no click.
    void NoteStop()
    {
        if (!StopRequested)
            return;
        m_stopped = true;
        m_spraysAtStop = m_sprays;
        m_passesAtStop = m_form.Lab().MotionPasses();
    }

    void Fail(const QString& what)
    {
        if (failure.isEmpty())
            failure = QStringLiteral("seed %1, action %2: %3").arg(m_seed).arg(actionsDone + 1).arg(what);
    }

    void Check()
    {
        if (DropletCount < 0 || DropletCount > 25)
            return Fail(QStringLiteral("DropletCount %1").arg(DropletCount));
        // No loop and no droplet: no droplet's picture either (with the lines, if they are on).
        if (m_form.Lab().MotionDepth() == 0 && DropletCount == 0 && ViewBitmap != m_emptyLens[m_form.RadioButton2->isChecked()] &&
            ViewBitmap != m_emptyLens[!m_form.RadioButton2->isChecked()])
            return Fail(QStringLiteral("the lens shows droplets that are not in the table"));
        for (int i = 1; i <= DropletCount; ++i) {
            const TDroplet& d = Droplets[i];
            const double charges = d.Charge / kElementaryCharge;
            if (d.Col < 90 || d.Col > 340 || (d.Col - 90) % 10 != 0)
                return Fail(QStringLiteral("slot %1 column %2").arg(i).arg(d.Col));
            if (d.Radius < 0.30e-6 - 1e-15 || d.Radius > 1.09e-6 + 1e-15)
                return Fail(QStringLiteral("slot %1 radius %2").arg(i).arg(d.Radius));
            if (charges < 0.999 || charges > 10.001 || std::fabs(charges - std::round(charges)) > 1e-9)
                return Fail(QStringLiteral("slot %1 charge %2 e").arg(i).arg(charges));
        }
        const int volts = 500 - m_form.TrackBar1->value();
        if (Voltage != volts)
            return Fail(QStringLiteral("Voltage %1, slider says %2").arg(static_cast<double>(Voltage)).arg(volts));
        if (m_form.Edit2->text() != QString::number(volts))
            return Fail(QStringLiteral("display %1, voltage %2").arg(m_form.Edit2->text()).arg(volts));
        if (m_form.UpDown1->Position() != volts)
            return Fail(QStringLiteral("up-down %1, voltage %2").arg(m_form.UpDown1->Position()).arg(volts));
        if (m_form.Panel5->isVisible() != (volts == 0) || m_form.Panel6->isVisible() != (volts == 0))
            return Fail(QStringLiteral("plate bars wrong at %1 V").arg(volts));
        if (SpeedFactor != m_form.TrackBar2->value() / 10.0L)
            return Fail(QStringLiteral("speed factor"));
    }

    TForm1& m_form;
    QTimer m_depthProbe;
    std::mt19937 m_random;
    std::uint32_t m_seed;
    int m_actionsLeft;
    bool m_stopped = false;
    int m_sprays = 0;
    int m_spraysAtStop = 0;
    long long m_passesAtStop = 0;
    bool m_finishing = false;
    QImage m_emptyLens[2];
};

} // namespace

class TestInputStorm : public TFormTest {
    Q_OBJECT
public:
    TestInputStorm() : TFormTest(false) {}

private slots:
    void storm_data();
    void storm();
};

void TestInputStorm::storm_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    for (quint32 seed : {1u, 2u, 3u, 20261215u, 0xC0FFEEu})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 2000;
}

void TestInputStorm::storm()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    RandSeed = seed;
    Storm storm(*m_fixture.form, seed, actions);
    storm.Start();
    QTRY_VERIFY_WITH_TIMEOUT(storm.finished, 240000);
    QVERIFY2(storm.failure.isEmpty(), qPrintable(storm.failure));
    QCOMPARE(storm.actionsDone, actions);
    QCOMPARE(m_fixture.form->Lab().MotionDepth(), 0);
    QCOMPARE(DropletCount, 0);
    QVERIFY(storm.deepBursts >= 1);
    QVERIFY(storm.maxDepth >= 150); // the loops did nest deep, and all of them unwound
    qInfo("seed %u: %d actions, deepest nesting %d, deep bursts %d", seed, storm.actionsDone, storm.maxDepth,
          storm.deepBursts);
}

QTEST_MAIN(TestInputStorm)
#include "tst_input_storm.moc"
