// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/voltage_column.h"
#include "ui/shared/texts.h"

#include "model/voltage_scale.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/track_bar.h"
#include "ui/main_window/up_down.h"

#include <QLabel>

using namespace controls;

// Lays out the voltage column: a caption, the slider in a panel of its own and the arrows. The
// slider's scale runs backwards, so volts have to be converted to a position before they are set.
TVoltageColumn::TVoltageColumn(QWidget* parent)
    : TPanel(parent, kDarkGrey)
{
    Label2 = Place(MakeLabel(this, Texts::tr("Spannung"), 13, true, Qt::white), 8, 8, 70, 16);
    Panel4 = Place(new TPanel(this, kMidGrey), 24, 32, 43, 601);
    TrackBar1 = Place(new TTrackBar(TTrackBar::Quantity::Voltage, Qt::Vertical, Panel4), 1, 0, 41, 521);
    TrackBar1->setRange(0, kHighestVolts);
    // The range must be set first: a slider clamps its value to the current range, which ends at
    // 99 by default.
    TrackBar1->setValue(SliderPositionForVolts(95));
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setTickPosition(QSlider::TicksLeft);
    TrackBar1->setTickInterval(10);
    TrackBar1->setInvertedAppearance(true); // position 0 (500 V) at the top
    TrackBar1->setInvertedControls(true);   // the up arrow moves the thumb up
    UpDown1 = Place(new TUpDown(this, 0, kHighestVolts, 0), 38, 558, 17, 65);
}
