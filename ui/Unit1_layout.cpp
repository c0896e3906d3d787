// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls: places, sizes, colours, fonts and captions, in creation order.
#include "ui/Unit1.h"

#include "assets/pictures.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/track_bar.h"
#include "ui/up_down.h"
#include "ui/screen_fit.h"
#include "ui/vcl_font.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Builds the window's tree of controls in one pass. Small helpers create and style a control,
// Place gives it fixed pixel geometry, and CreateControls keeps the pointer in a member of the
// form. A parent passed at construction owns its control, and coordinates count from that parent's
// corner. Overlays are built hidden along with the rest. Object names and caption fitting come
// last, when the controls exist and have their sizes.
const QColor kDarkGrey(85, 85, 85);
const QColor kMidGrey(174, 174, 174);
const QColor kSilver(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kWindowText(0, 0, 0);

// Hands back the concrete type, so creation, placing and assignment to a typed member fit in one
// expression without a cast. Positions add up through the parents: TrackBar1 at (1, 0) in Panel4
// at (24, 32) in Panel1 at (756, 8) lands at (781, 40) of the layout.
template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, int pixelHeight, bool bold, QColor colour)
{
    auto* label = new QLabel(caption, parent);
    SetFont(label, pixelHeight, bold, colour);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The picture is not stretched to the label, so a size given to Place that is too small cuts it at
// the right or bottom.
QLabel* MakePicture(QWidget* parent, const QImage& picture)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QColor textColour)
{
    auto* button = new QPushButton(caption, parent);
    SetFont(button, 13, true, textColour);
    return button;
}

// A borderless, read-only text field: what is shown must be what the simulation uses.
QLineEdit* MakeDisplay(QWidget* parent, QColor background, int pixelHeight)
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setReadOnly(true);
    SetFont(edit, pixelHeight, true, kWindowText);
    // Taken after SetFont, so whatever that put into the palette stays; only Base, the colour
    // behind the text, is replaced.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, background);
    edit->setPalette(palette);
    return edit;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& caption)
{
    auto* radio = new QRadioButton(caption, parent);
    SetFont(radio, 13, false, Qt::white);
    // The style draws the checked dot in the text colour: black on the white circle, so the state
    // is plain to see; the caption keeps its white.
    QPalette palette = radio->palette();
    palette.setColor(QPalette::Text, Qt::black);
    radio->setPalette(palette);
    return radio;
}

} // namespace

// Qt stacks later siblings above earlier ones and by default moves the Tab key through controls in
// creation order. Reordering the blocks therefore changes what covers what and where Tab goes,
// even with the coordinates untouched.
void TForm1::CreateControls()
{
    setWindowTitle(QStringLiteral("Zerbanik-Versuch    Schwebemethode"));
    setFont(FormFont(11));
    QPalette palette = this->palette();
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
    m_scrollArea->horizontalScrollBar()->setAccessibleName(QStringLiteral("Fenster waagrecht verschieben"));
    m_scrollArea->verticalScrollBar()->setAccessibleName(QStringLiteral("Fenster senkrecht verschieben"));
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("LayoutArea"));
    // The scroll area does not resize its widget by default, so this fixed size decides when the
    // bars appear and how far they go.
    area->setFixedSize(kLayoutSize);
    area->setAutoFillBackground(true);
    m_scrollArea->setWidget(area); // the scroll area owns it
    m_layoutArea = area;
    auto* windowLayout = new QVBoxLayout(this);
    // No margins: a window of exactly kLayoutSize then shows the layout without scroll bars.
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(m_scrollArea);

    m_apparatus = ApparatusPicture();
    Image1 = Place(MakePicture(area, m_apparatus), 8, 8, 740, 641);
    // Lies above Image1, being created after it, and covers the lens: 55 - 8 = 47 and 107 - 8 =
    // 99, so the box spans columns 47 to 486 and rows 99 to 538 of the apparatus picture.
    PaintBox1 = Place(new TPaintBox(area), 55, 107, 440, 440);

    Panel1 = Place(new TPanel(area, kDarkGrey), 756, 8, 89, 641);
    Label2 = Place(MakeLabel(Panel1, QStringLiteral("Spannung"), 13, true, Qt::white), 8, 8, 70, 16);
    Panel4 = Place(new TPanel(Panel1, kMidGrey), 24, 32, 43, 601);
    TrackBar1 = Place(new TTrackBar(TTrackBar::Quantity::Voltage, Qt::Vertical, Panel4), 1, 0, 41, 521);
    TrackBar1->setRange(0, 500);
    // Only after setRange: a new slider ends at 99 and would cut 405 down to that.
    TrackBar1->setValue(405);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setTickPosition(QSlider::TicksLeft);
    TrackBar1->setTickInterval(10);
    TrackBar1->setInvertedAppearance(true); // position 0 (500 V) at the top
    TrackBar1->setInvertedControls(true);   // the up arrow moves the thumb up
    UpDown1 = Place(new TUpDown(Panel1, 0, 500, 0), 38, 558, 17, 65);

    Edit2 = Place(MakeDisplay(area, Qt::white, 16), 646, 299, 49, 22);
    Edit2->setText(QStringLiteral("Edit2"));

    Panel2 = Place(new TPanel(area, kSilver), 200, 112, 129, 49);
    // Hiding the panel hides its label, field and button too; they need no hide of their own and
    // appear with it.
    Panel2->hide();
    Label1 = Place(MakeLabel(Panel2, QStringLiteral("Tröpfchenradius"), 13, false, kWindowText), 8, 4, 98, 16);
    Edit1 = Place(MakeDisplay(Panel2, kSilver, 13), 32, 23, 57, 22);
    Button4 = Place(MakeButton(Panel2, QStringLiteral("x"), kWindowText), 112, 0, 17, 17);

    Panel3 = Place(new TPanel(area, kDarkGrey), 853, 8, 153, 641);
    Button2 = Place(MakeButton(Panel3, QStringLiteral("Sprühen"), Qt::black), 30, 24, 99, 25);
    Button1 = Place(MakeButton(Panel3, QStringLiteral("Löschen"), Qt::black), 30, 72, 99, 25);
    // Created before Button5 although it sits below it, so by default Tab reaches Ende before
    // Info.
    Ende = Place(MakeButton(Panel3, QStringLiteral("Ende"), Qt::black), 30, 168, 99, 25);
    Button5 = Place(MakeButton(Panel3, QStringLiteral("Info"), Qt::black), 30, 120, 99, 25);
    // Radio buttons with the same parent exclude each other, so this panel is what makes checking
    // one clear the other.
    Panel8 = Place(new TPanel(Panel3, kDarkGrey), 0, 232, 153, 73);
    RadioButton1 = Place(MakeRadio(Panel8, QStringLiteral("ohne Linien")), 16, 16, 97, 17);
    RadioButton1->setChecked(true); // before the handlers are connected: none runs at start
    RadioButton2 = Place(MakeRadio(Panel8, QStringLiteral("mit Linien")), 16, 40, 89, 17);
    Panel9 = Place(new TPanel(Panel3, kDarkGrey), 0, 304, 153, 105);
    Label3 = Place(MakeLabel(Panel9, QStringLiteral("Simulations- geschwindigkeit"), 13, false, Qt::white), 24, 17, 96, 32);
    Label3->setWordWrap(true);
    TrackBar2 = Place(new TTrackBar(TTrackBar::Quantity::Speed, Qt::Horizontal, Panel9), 12, 60, 129, 29);
    TrackBar2->setRange(1, 60);
    // The speed slider counts tenths: positions 1 to 60 stand for factors 0.1 to 6.0, and 20
    // starts at 2.0.
    TrackBar2->setValue(20);
    TrackBar2->setTickPosition(QSlider::NoTicks);
    Panel7 = Place(new TPanel(Panel3, kDarkGrey), 0, 408, 153, 105);
    Memo1 = Place(new QPlainTextEdit(Panel7), 12, 8, 133, 81);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With wrapping and both scroll bars off, lines break only at the newlines in the text, and
    // what goes beyond 133 by 81 pixels is cut off. A longer hint needs its breaks and size
    // adjusted by hand.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->document()->setDocumentMargin(1);
    SetFont(Memo1, 13, false, Qt::white);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, kDarkGrey);
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(QStringLiteral("Hinweis:\nDer Tröpchenradius \nwird angezeigt, wenn \ndas Öltröpchen ange-\nklickt wird."));
    Button9 = Place(MakeButton(Panel3, QStringLiteral("Protokoll"), Qt::black), 30, 528, 99, 25);
    Button9->setToolTip(QStringLiteral("Messprotokoll: Messungen sammeln, Ladungen vergleichen, e schätzen"));
    Button10 = Place(MakeButton(Panel3, QStringLiteral("Werkzeuge"), Qt::black), 30, 568, 99, 25);
    Button10->setToolTip(QStringLiteral("Messwerkzeuge: Stoppuhr, Fallmethode, Pause"));

    // Panel5 and Panel6 lie exactly over the two plates in the picture. The red plate starts at
    // (21, 22) there; adding Image1's corner (8, 8) gives (29, 30), and columns 21 to 504 make the
    // width of 484.
    Panel5 = Place(new TPanel(area, Qt::black, false), 29, 30, 484, 19);
    Panel5->hide();
    Panel6 = Place(new TPanel(area, Qt::black, false), 29, 608, 484, 18);
    Panel6->hide();

    // Reaches from the apparatus to the right edge of Panel3 (8 + 998 = 853 + 153 = 1006) and is
    // created after the other panels, so once shown it covers the whole working view.
    Panel10 = Place(new TPanel(area, kDarkGrey), 8, 8, 998, 641);
    Panel10->hide();
    Image2 = Place(MakePicture(Panel10, InfoPagePicture(InfoPage::Informationen)), 16, 72, 746, 534);
    // Image2, Image3 and Image4 share one corner and are each hidden themselves, so showing
    // Panel10 alone brings up none of them, and a page change must hide the old one.
    Image2->hide();
    Label4 = Place(MakeLabel(Panel10, QStringLiteral("Zerbanik 1.0 · GPL-3.0"), 11, false, Qt::white), 872, 616, 119, 13);
    Label5 = Place(MakeLabel(Panel10, QStringLiteral("Der Zerbanik-Versuch   -   Schwebemethode"), 19, false, Qt::white), 208, 24, 365, 24);
    Image3 = Place(MakePicture(Panel10, InfoPagePicture(InfoPage::Anleitung)), 16, 72, 746, 253);
    Image3->hide();
    Image4 = Place(MakePicture(Panel10, InfoPagePicture(InfoPage::Konstanten)), 16, 72, 746, 234);
    Image4->hide();
    GroupBox1 = Place(new QGroupBox(QStringLiteral("Infobox"), Panel10), 792, 72, 185, 257);
    SetFont(GroupBox1, 16, true, kYellow);
    Button3 = Place(MakeButton(GroupBox1, QStringLiteral("Schließen"), kWindowText), 32, 200, 121, 41);
    Button6 = Place(MakeButton(GroupBox1, QStringLiteral("Informationen"), Qt::black), 32, 48, 121, 25);
    Button7 = Place(MakeButton(GroupBox1, QStringLiteral("Anleitung"), Qt::black), 32, 88, 121, 25);
    Button8 = Place(MakeButton(GroupBox1, QStringLiteral("Konstanten"), Qt::black), 32, 128, 121, 25);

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
    // The list holds the pointers as they were when it was built, so it must follow the last
    // Place. A new control needs its own entry to be found by name.
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));
    for (QLabel* label : {Label1, Label2, Label4, Label5})
        FitCaptionToWidth(label);
    setObjectName(QStringLiteral("Form1"));
}
