// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls: places, sizes, colours, fonts and captions, in creation order.
#include "ui/main_window/Unit1.h"
#include "model/speed_scale.h"
#include "ui/shared/texts.h"

#include "assets/pictures.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/info_panel.h"
#include "ui/main_window/paint_box.h"
#include "ui/main_window/radius_popup.h"
#include "ui/main_window/track_bar.h"
#include "ui/main_window/up_down.h"
#include "ui/main_window/panel.h"
#include "ui/main_window/screen_fit.h"
#include "ui/main_window/vcl_font.h"
#include "ui/main_window/voltage_column.h"
#include "ui/main_window/xray_indicator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

using namespace controls;

void TForm1::CreateControls()
{
    setWindowTitle(Texts::tr("Zerbanik-Versuch    Schwebemethode"));
    setFont(FormFont(11));
    // The described window has its own colours: under a dark desktop theme its buttons were black
    // text on dark grey. A dark palette is replaced by the style's light one for this window alone.
    QPalette palette = this->palette();
    if (palette.color(QPalette::Button).lightness() < 128 || palette.color(QPalette::Base).lightness() < 128)
        palette = style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(60, 60, 60));
    setPalette(palette);
    setAutoFillBackground(true);

    // The described layout lies in a scroll area: on a screen smaller than the layout, scroll bars
    // bring every control within reach; on a larger one the layout stays at the top left.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("ScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollArea->setPalette(palette);
    m_scrollArea->viewport()->setAutoFillBackground(true);
    m_scrollArea->horizontalScrollBar()->setAccessibleName(Texts::tr("Fenster waagrecht verschieben"));
    m_scrollArea->verticalScrollBar()->setAccessibleName(Texts::tr("Fenster senkrecht verschieben"));
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("LayoutArea"));
    area->setFixedSize(kLayoutSize);
    area->setAutoFillBackground(true);
    m_scrollArea->setWidget(area); // the scroll area owns it
    m_layoutArea = area;
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(m_scrollArea);

    //: The unit under the voltmeter in the apparatus picture
    m_apparatus = ApparatusPicture(false, Texts::tr("Volt"));
    Image1 = Place(MakePicture(area, m_apparatus), 8, 8, 740, 641);
    PaintBox1 = Place(new TPaintBox(area), 55, 107, 440, 440);

    Panel1 = Place(new TVoltageColumn(area), 756, 8, 89, 641);
    Label2 = Panel1->Label2;
    Panel4 = Panel1->Panel4;
    TrackBar1 = Panel1->TrackBar1;
    UpDown1 = Panel1->UpDown1;

    Edit2 = Place(MakeDisplay(area, Qt::white, 16), 646, 299, 49, 22);
    Edit2->setText(QStringLiteral("Edit2"));

    Panel2 = Place(new TRadiusPopup(area), 200, 112, 129, 49);
    Label1 = Panel2->Label1;
    Edit1 = Panel2->Edit1;
    Button4 = Panel2->Button4;

    Panel3 = Place(new TPanel(area, kDarkGrey), 853, 8, 153, 641);
    //: The command column's buttons are 99 pixels wide at the program's font: one short word each.
    Button2 = Place(MakeButton(Panel3, Texts::tr("Sprühen"), Qt::black), 30, 24, 99, 25);
    Button1 = Place(MakeButton(Panel3, Texts::tr("Löschen"), Qt::black), 30, 72, 99, 25);
    //: Ends the program.
    Ende = Place(MakeButton(Panel3, Texts::tr("Ende"), Qt::black), 30, 168, 99, 25);
    Button5 = Place(MakeButton(Panel3, Texts::tr("Info"), Qt::black), 30, 120, 99, 25);
    Panel8 = Place(new TPanel(Panel3, kDarkGrey), 0, 232, 153, 73);
    RadioButton1 = Place(MakeRadio(Panel8, Texts::tr("ohne Linien")), 16, 16, 97, 17);
    RadioButton1->setChecked(true); // before the handlers are connected: none runs at start
    RadioButton2 = Place(MakeRadio(Panel8, Texts::tr("mit Linien")), 16, 40, 89, 17);
    Panel9 = Place(new TPanel(Panel3, kDarkGrey), 0, 304, 153, 105);
    //: Two lines of 96 pixels: the space is where the line may break.
    Label3 = Place(MakeLabel(Panel9, Texts::tr("Simulations- geschwindigkeit"), 13, false, Qt::white), 24, 17, 96, 32);
    Label3->setWordWrap(true);
    TrackBar2 = Place(new TTrackBar(TTrackBar::Quantity::Speed, Qt::Horizontal, Panel9), 12, 60, 129, 29);
    TrackBar2->setRange(kSlowestSpeedPosition, kFastestSpeedPosition);
    TrackBar2->setValue(20);
    TrackBar2->setTickPosition(QSlider::NoTicks);
    Panel7 = Place(new TPanel(Panel3, kDarkGrey), 0, 408, 153, 105);
    Memo1 = Place(new QPlainTextEdit(Panel7), 12, 8, 133, 81);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->document()->setDocumentMargin(1);
    SetFont(Memo1, 13, false, Qt::white);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, kDarkGrey);
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(Texts::tr("Hinweis:\nDer Tröpchenradius \nwird angezeigt, wenn \ndas Öltröpchen ange-\nklickt wird."));
    Button9 = Place(MakeButton(Panel3, Texts::tr("Protokoll"), Qt::black), 30, 528, 99, 25);
    Button9->setToolTip(Texts::tr("Messprotokoll: Messungen sammeln, Ladungen vergleichen, e schätzen"));
    Button10 = Place(MakeButton(Panel3, Texts::tr("Werkzeuge"), Qt::black), 30, 568, 99, 25);
    Button10->setToolTip(Texts::tr("Messwerkzeuge: Stoppuhr, Fallmethode, Pause"));

    Panel5 = Place(new TPanel(area, Qt::black, false), 29, 30, 484, 19);
    Panel5->hide();
    Panel6 = Place(new TPanel(area, Qt::black, false), 29, 608, 484, 18);
    Panel6->hide();
    // Between the upper plate and the lens's view, clear of both; below the info panel.
    XrayIndicator = Place(new TXrayIndicator(m_lab, area), 366, 64, 140, 26);

    Panel10 = Place(new TInfoPanel(area), 8, 8, 998, 641);
    Image2 = Panel10->Image2;
    Label4 = Panel10->Label4;
    Label5 = Panel10->Label5;
    Image3 = Panel10->Image3;
    Image4 = Panel10->Image4;
    GroupBox1 = Panel10->GroupBox1;
    Button3 = Panel10->Button3;
    Button6 = Panel10->Button6;
    Button7 = Panel10->Button7;
    Button8 = Panel10->Button8;

    // Object names as in the layout table, for accessibility tools and tests.
    const std::initializer_list<std::pair<QWidget*, const char*>> names{
        {Image1, "Image1"}, {PaintBox1, "PaintBox1"}, {Panel1, "Panel1"}, {Label2, "Label2"},
        {Panel4, "Panel4"}, {TrackBar1, "TrackBar1"}, {UpDown1, "UpDown1"}, {Edit2, "Edit2"},
        {Panel2, "Panel2"}, {Label1, "Label1"}, {Edit1, "Edit1"}, {Button4, "Button4"},
        {Panel3, "Panel3"}, {Button2, "Button2"}, {Button1, "Button1"}, {Ende, "Ende"},
        {Button5, "Button5"}, {Panel8, "Panel8"}, {RadioButton1, "RadioButton1"},
        {RadioButton2, "RadioButton2"}, {Panel9, "Panel9"}, {Label3, "Label3"}, {TrackBar2, "TrackBar2"},
        {Panel7, "Panel7"}, {Memo1, "Memo1"}, {Button9, "Button9"}, {Button10, "Button10"}, {Panel5, "Panel5"}, {Panel6, "Panel6"}, {Panel10, "Panel10"},
        {Image2, "Image2"}, {Label4, "Label4"}, {Label5, "Label5"}, {Image3, "Image3"}, {Image4, "Image4"},
        {GroupBox1, "GroupBox1"}, {Button3, "Button3"}, {Button6, "Button6"}, {Button7, "Button7"},
        {Button8, "Button8"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));
    for (QLabel* label : {Label1, Label2, Label4, Label5})
        FitCaptionToWidth(label);
    setObjectName(QStringLiteral("Form1"));
}
