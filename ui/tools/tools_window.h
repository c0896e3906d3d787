// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_record.h"
#include "model/pace_reading.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <utility>

class QBoxLayout;
class QVBoxLayout;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TLab;
class TPlateVoltage;

// "Messwerkzeuge": a tool window of the main window with the stopwatch of simulated time, the help
// for the fall method, the teacher's switch for the radius readout, the pause button and the
// switches of the lab's extra physics. While it
// is open, a timer keeps the stopwatch display, the mark on the selected droplet and the pause
// button up to date; closed, it changes nothing of the simulation.
class TToolsWindow : public QWidget {
    Q_OBJECT
public:
    TToolsWindow(QWidget* mainWindow, TLab& lab);

    // Its parts one above the other (tall), or in two columns side by side (wide).
    void SetWide(bool wide);
    // What the teacher fixed for the lab: the X-ray source off for good, the pace as preset.
    void LockXRaySourceOff();
    void LockPace();
    void LockShowRadius(); // "Radius beim Anklicken anzeigen" as the teacher set it
    // The size it needs arranged so; tall, at the given width.
    QSize SizeFor(bool wide, int width);

    // The stopwatch's time as shown: "12,84 s", with the user's decimal separator.
    static QString TimeText(long double seconds);

    QLabel* StopwatchDisplay = nullptr;
    QPushButton* StartStopButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QLabel* PaceLabel = nullptr;
    QLabel* FallMethodHelp = nullptr;
    QCheckBox* ShowRadiusBox = nullptr;
    QPushButton* PauseButton = nullptr;
    QCheckBox* IonisingSourceBox = nullptr;
    QCheckBox* BrownianMotionBox = nullptr;
    QLabel* KeyHint = nullptr;
    QComboBox* PaceBox = nullptr; // the pace: 0 (as fast as the machine runs) or a slow motion k
    QPushButton* ExposureButton = nullptr; // a short exposure to the X-ray source
    QLabel* ExposureResult = nullptr;      // whether it changed the charges, once it is over
    QDoubleSpinBox* FineVoltageBox = nullptr; // tenths of a volt added to the slider's whole volts
    QCheckBox* ReversePolarityBox = nullptr;

    // Shows the voltage's tenths and polarity without announcing them as the user's choice.
    void ShowVoltage(const TPlateVoltage& voltage);
    // After a short exposure; `held`: the droplets were stopped so that the changed one stays in view.
    void ShowExposureResult(const TChargeChanges& changes, bool held = false);
    void HideExposureResult();

signals:
    void ShowRadiusChanged(bool show);
    void PaceChosen(int slowMotion); // by the user
    void PauseClicked();
    void Tick(); // for the main window: update the mark on the selected droplet

public slots:
    void StartStop();
    void ResetStopwatch();
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QGroupBox* CreateStopwatchPart(); // the display, its buttons and the pace
    QGroupBox* CreateFallMethodPart();
    void CreateTeacherSwitches(); // the radius readout and the pause
    QGroupBox* CreateLabPart();   // the X-ray source, Brownian motion, a short exposure
    QGroupBox* CreateVoltagePart(); // tenths of a volt and the polarity
    void Arrange(QGroupBox* clockBox, QGroupBox* fallBox, QGroupBox* proofBox, QGroupBox* voltageBox);
    void ConnectControls();
    QString PaceText();

    TLab& m_lab;
    QBoxLayout* m_columns = nullptr;
    QVBoxLayout* m_top = nullptr; // in a tall window the stopwatch, above what scrolls
    QVBoxLayout* m_firstColumn = nullptr; // in a wide window the stopwatch at its top
    QGroupBox* m_clockBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    QTimer m_ticker;
    QElapsedTimer m_wall;
    std::deque<TPaceSample> m_samples; // the last seconds' wall and simulated times
};
