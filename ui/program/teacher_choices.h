// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The teacher's choices in "Messwerkzeuge": the steady slow motion and whether a click shows the
// radius. Remembered per user (QSettings: ~/.config/Zerbanik/Zerbanik.conf) and preset for a whole
// lab in the system-wide file of the same name under $XDG_CONFIG_DIRS (/etc/xdg/Zerbanik/); a
// user who never chose anything, on a machine without a preset, gets the original program.
struct TTeacherChoices {
    int SlowMotion = 0; // 0: as fast as the machine runs; else one of kSlowMotionChoices
    bool ShowRadius = true;
    bool ScaleLines = false; // the lens with its scale lines ("mit Linien"), as last chosen
    // What the teacher fixes for a lab in the system-wide file alone (section [Lehrkraft]): a
    // pupil's own file cannot undo it. Charges: q, q/e and everything computed from them hidden
    // (the q/e column divides by the textbook e); the X-ray source off; the pace as preset.
    bool ChargesHidden = false; // LadungenAusblenden
    bool XRaySourceOff = false; // RoentgenquelleAus
    bool PaceFixed = false;     // ZeitlupeFest: the preset's Zeitlupe, not the user's
    bool RadiusFixed = false;   // RadiusFest: the preset's RadiusAnzeigen (a fall station shows no r)
};

// A value in either file that is no valid choice counts as not set there.
TTeacherChoices LoadTeacherChoices();
// False when the user's file cannot be written: the choice then holds only for this run.
bool RememberSlowMotion(int slowMotion);
bool RememberShowRadius(bool show);
bool RememberScaleLines(bool lines);
QString TeacherChoicesFile(); // the user's file
// The teacher's locks ([Lehrkraft]) count in the system's own place too (/etc/xdg/Zerbanik/
// Zerbanik.conf), whatever XDG_CONFIG_DIRS names. Tests name another file (empty: none).
void UseFixedPresetFileForTests(const QString& path);

