// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main_window/panel.h"

class QLabel;
class QSlider;
class TUpDown;

// The voltage column "Spannung": the vertical slider over 0 … 500 V (500 V at the top) and the
// up-down arrows below it. The voltage itself is held once, in the simulation's Voltage; the
// slider's position converts to it with VoltsAtSliderPosition.
class TVoltageColumn : public TPanel {
    Q_OBJECT
public:
    explicit TVoltageColumn(QWidget* parent);

    QLabel* Label2 = nullptr;
    TPanel* Panel4 = nullptr;
    QSlider* TrackBar1 = nullptr;
    TUpDown* UpDown1 = nullptr;
};
