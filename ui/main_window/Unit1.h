// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/experiment.h"
#include "model/simulated_clock.h"
#include "ui/shared/shown_numbers.h"
#include "ui/program/teacher_choices.h"
#include "ui/main_window/window_places.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <chrono>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class TPaintBox;
class TPanel;
class TXrayIndicator;
class TVoltageColumn;
class TRadiusPopup;
class TInfoPanel;
class TUpDown;
class TFormMotionHost;
class TMeasurementLogWindow;
class TToolsWindow;
class TFocusMark;
class TLogRecovery;
class TRecoveryKeeper;

// The main window: the apparatus with its magnifier view, the voltage column, the command
// column, the radius popup and the info panel, at fixed places in logical pixels.
//
// Re-entrancy: the motion loop runs inside Button2Click and handles pending events once per pass
// (and inside DrawScaleLines), so every handler below, Button2Click included, can run while an
// earlier handler is still on the stack.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The window of this experiment, which outlives it; without one, the window keeps its own.
    explicit TForm1(TExperiment& experiment);
    TForm1();
    TMeasurementLogWindow* MeasurementLog() const { return m_log.get(); }
    TToolsWindow* Tools() const { return m_tools.get(); }
    TStopwatch& Stopwatch() { return m_lab.Stopwatch(); }
    // The lab's state: the plate voltage beyond the slider, the pace, the extra physics.
    TLab& Lab() { return m_lab; }
    ~TForm1() override;

    // Opens the window maximised; the restored geometry is 1066 x 780 at (66, 209).
    void ShowAtStart();

    // Keeps a recovery copy of the measurement log in this folder's keeping (none: no copy),
    // written beside the experiment.
    void UseRecovery(std::unique_ptr<TLogRecovery> recovery);
    // At the program's end: the copy written as the log is (or removed after a clean end), waited
    // for until `deadline`.
    void EndRecoveryKeeping(std::chrono::steady_clock::time_point deadline);
    // Started by the teacher with --teacher: the class's results show each droplet's true charge.
    void ShowTrueCharges();
    // Offers the logs that earlier runs left unsaved, one after the other.
    void OfferRecovery();
    // Opens a saved measurement log in the log window (as "Öffnen…" does), read beside the experiment.
    void OpenLogFile(const QString& path);
    // Ends the program at once for a termination signal, the log's recovery copy left in place.
    void EndBySignal();

    // What ending the program means. By default it asks the application's event loop to return
    // once control gets back to it; tests replace it.
    std::function<void()> RequestEnd;

    // The controls, in creation order (later siblings lie above earlier ones).
    QLabel* Image1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TVoltageColumn* Panel1 = nullptr;
    QLabel* Label2 = nullptr;
    TPanel* Panel4 = nullptr;
    QSlider* TrackBar1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    TRadiusPopup* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button4 = nullptr;
    TPanel* Panel3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Ende = nullptr;
    QPushButton* Button5 = nullptr;
    TPanel* Panel8 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    TPanel* Panel9 = nullptr;
    QLabel* Label3 = nullptr;
    QSlider* TrackBar2 = nullptr;
    TPanel* Panel7 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button9 = nullptr; // "Protokoll": opens the measurement log
    QPushButton* Button10 = nullptr; // "Werkzeuge": opens the measuring tools
    TPanel* Panel5 = nullptr;
    TPanel* Panel6 = nullptr;
    TXrayIndicator* XrayIndicator = nullptr; // on the apparatus while X-rays reach the droplets
    TInfoPanel* Panel10 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;

public slots:
    // Start-up.
    void FormCreate();
    void FormActivate();

    // Experiment controls.
    void TrackBar1Change();
    // The fine adjustment from the keys (Shift+↑/↓).
    void StepVoltageFine(int tenths);
    void SetVoltageAtScaleEnd(bool top); // End and Home: exactly 0,0 V and 500,0 V
    void UpDown1Click();
    void TrackBar2Change();
    void Button2Click(); // "Sprühen"
    void Button1Click(); // "Löschen"
    void EndeClick();
    void RadioButton1Click(); // "ohne Linien"
    void RadioButton2Click(); // "mit Linien"

    // Radius readout.
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Button4Click(); // "x"

    // Info panel.
    void Button5Click(); // "Info"
    void Button6Click(); // "Informationen"
    void Button7Click(); // "Anleitung"
    void Button8Click(); // "Konstanten"
    void Button3Click(); // "Schließen"

    // Measurement log and tools.
    void Button9Click(); // "Protokoll"
    void Button10Click(); // "Werkzeuge"
    void PauseOrResume();

    // The steady slow motion (0: the original pace), as chosen in the tools window.

    // Keyboard: picks the next droplet in slot order and shows its popup, as a click on it would.
    void PickNextDroplet();

    // Once per pass of the motion loop, before its messages: the popup belongs to its droplet and
    // hides when that droplet has left the lens or was removed.
    void HidePopupOfRemovedDroplet();

    // How far the controls are scrolled when the window is smaller than the layout.
    QPoint ScrollOffset() const;
    // Where the layout lies in the window: all controls, scrolled with them.
    QRect LayoutArea() const;
    // The widget that holds the described layout's controls.
    QWidget* LayoutWidget() const { return m_layoutArea; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm1(TExperiment* handedIn, std::unique_ptr<TExperiment> own);
    void CreateControls();
    void ConnectHandlers();
    void SetUpAccessibility();
    void UpdateSpeedText();
    void ShowRadiusOf(int slot);

    std::unique_ptr<TExperiment> m_ownExperiment; // none when the program hands one in
    TLab& m_lab;
    TSubscription m_voltageShown; // the lab's voltage in the slider and its readouts, while this window lives
    TSubscription m_paceShown;
    TMeasurementLog& m_measurements;
    std::unique_ptr<TFormMotionHost> m_motionHost;
    std::unique_ptr<TMeasurementLogWindow> m_log;
    std::unique_ptr<TLogRecovery> m_recovery;
    std::unique_ptr<TRecoveryKeeper> m_copyKeeper; // writes m_recovery's copy beside the experiment
    QString m_recoveryProblem; // why the recovery copy could not be written; empty: it was
    void KeepRecoveryCopy();
    void ShowRecoveryProblem(const QString& problem); // empty: the copy is as the log
    void ClearExposureResultOnNewRow();
    TLogChangeListener m_recoveryKeeper{[this] { KeepRecoveryCopy(); }};
    std::uint64_t m_exposedDroplet = 0; // its charge changed by the last exposure, until it has a new row
    TLogChangeListener m_exposureClearer{[this] { ClearExposureResultOnNewRow(); }};
    TSubscription m_recoveryKeeping, m_exposureClearing; // theirs of the log
    bool m_endBySignal = false;
    bool m_toldChoiceNotKept = false;
    void TellChoiceNotKept(); // a teacher's choice could not be written to the settings file
    void CreateLog();
    void CreateTools(); // the tools window, hidden until opened
    std::unique_ptr<TToolsWindow> m_tools;
    bool m_showRadius = true;          // the teacher's switch in the tools window
    bool m_trueCharges = false;        // --teacher
    TTeacherChoices m_choices;         // as loaded at the start: what the preset fixes holds for the run
    std::uint64_t m_popupDroplet = 0;  // whose radius the popup shows; 0: none
    std::uint64_t m_selectedDroplet = 0; // clicked last, marked while the tools are open
    void UpdateMark();
    // The lab's plate voltage into the slider, the display, the plates and the readers.
    void ShowPlateVoltage();
    void UpdateVoltage();
    bool m_reversedShown = false; // the polarity the apparatus picture shows
    // Places for the log and the tools that keep the experiment in view (and arranges the tools).
    TWindowPlaces MeasuringWindowPlaces();
    void PlaceMeasuringWindow(QWidget* which);
    void PutInPlace(QWidget* which, const TWindowPlaces& places);
    std::optional<QMargins> m_toolFrame; // the window manager's frame of a tool window, once seen
    TFocusMark* m_focusMark = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_layoutArea = nullptr; // the described layout, inside the scroll area
    int m_keyboardPick = 0; // the slot N picked last
    bool m_pickedByKey = false; // the popup's droplet was picked with N, not clicked
    // Whether the program may end now: asks once when the measurement log holds rows not saved. A
    // save or export chosen there is written beside the experiment, and ends the program once the
    // log is saved whole.
    bool MayEnd();

    QImage m_apparatus;
    bool m_activated = false;
    bool m_endConfirmed = false; // asked and answered: the close that follows ends at once
    bool m_askingToEnd = false;
};

