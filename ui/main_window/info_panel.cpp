// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/info_panel.h"
#include "ui/shared/texts.h"

#include "assets/pictures.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/vcl_font.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace controls;

// Builds the info panel and switches between its pages. The three pages are pictures stacked at
// the same top left corner, so at most one may be visible at a time. The constructor hides them
// and the panel itself, and ShowPage then picks one. The button clicks are not connected here.
TInfoPanel::TInfoPanel(QWidget* parent)
    : TPanel(parent, kDarkGrey)
{
    // Hidden explicitly, so showing the parent window does not bring the panel up with it; it
    // needs a show() of its own.
    hide();
    Image2 = Place(MakePicture(this, InfoPagePicture(InfoPage::Informationen)), 16, 72, 746, 534);
    Image2->hide();
    Label4 = Place(MakeLabel(this, QStringLiteral("Zerbanik " ZERBANIK_VERSION ", " ZERBANIK_LICENCE), 11, false, Qt::white), 872, 616, 119, 13);
    Label4->setToolTip(Texts::tr("Zerbanik %1, freie Software unter der GNU General Public License, Version 3 oder später")
                           .arg(QStringLiteral(ZERBANIK_VERSION)));
    Label4->setAccessibleName(Label4->toolTip());
    Label5 = Place(MakeLabel(this, Texts::tr("Der Zerbanik-Versuch   -   Schwebemethode"), 19, false, Qt::white), 208, 24, 365, 24);
    Image3 = Place(MakePicture(this, InfoPagePicture(InfoPage::Anleitung)), 16, 72, 746, 253);
    Image3->hide();
    Image4 = Place(MakePicture(this, InfoPagePicture(InfoPage::Konstanten)), 16, 72, 746, 234);
    Image4->hide();
    // The four buttons are children of the box, so their places count from its corner, not the
    // panel's.
    GroupBox1 = Place(new QGroupBox(Texts::tr("Infobox"), this), 792, 72, 185, 257);
    SetFont(GroupBox1, 16, true, kYellow);
    Button3 = Place(MakeButton(GroupBox1, Texts::tr("Schließen"), kWindowText), 32, 200, 121, 41);
    Button6 = Place(MakeButton(GroupBox1, Texts::tr("Informationen"), Qt::black), 32, 48, 121, 25);
    Button7 = Place(MakeButton(GroupBox1, Texts::tr("Anleitung"), Qt::black), 32, 88, 121, 25);
    Button8 = Place(MakeButton(GroupBox1, Texts::tr("Konstanten"), Qt::black), 32, 128, 121, 25);
}

void TInfoPanel::ShowPage(QLabel* page)
{
    // The shown one first, the others after: as the handlers always did.
    if (page)
        page->show();
    // With a null page no picture matches, so all three are hidden.
    for (QLabel* other : {Image2, Image3, Image4})
        if (other != page)
            other->hide();
}
