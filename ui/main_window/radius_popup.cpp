// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/radius_popup.h"
#include "ui/shared/texts.h"

#include "ui/main_window/control_factory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace controls;

TRadiusPopup::TRadiusPopup(QWidget* parent)
    : TPanel(parent, kSilver)
{
    hide();
    Label1 = Place(MakeLabel(this, Texts::tr("Tröpfchenradius"), 13, false, kWindowText), 8, 4, 98, 16);
    Edit1 = Place(MakeDisplay(this, kSilver, 13), 32, 23, 57, 22);
    Button4 = Place(MakeButton(this, QStringLiteral("x"), kWindowText), 112, 0, 17, 17);
}

QPoint TRadiusPopup::PlaceFor(QPoint view, int col, int row)
{
    // Left of the droplet unless it is near the lens's left edge; vertically centred on it. The
    // offsets are from the view's usual place (55, 107).
    return view - QPoint(55, 107) + QPoint(col >= 140 ? col - 86 : col + 66, row + 85);
}

void TRadiusPopup::ShowFor(QPoint view, int col, int row, const QString& text)
{
    Edit1->setText(text);
    move(PlaceFor(view, col, row));
    show();
}

void TRadiusPopup::KeepClearOf(QPoint view, int col, int row, int reach)
{
    const QRect droplet(view + QPoint(col - reach, row - reach), QSize(2 * reach + 1, 2 * reach + 1));
    if (isVisible() && geometry().intersects(droplet))
        move(PlaceFor(view, col, row));
}
