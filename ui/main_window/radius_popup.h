// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main_window/panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The radius popup "Tröpfchenradius" with its read-only display and its close button "x". It is
// placed beside the droplet it belongs to, on the side of the lens with room.
class TRadiusPopup : public TPanel {
    Q_OBJECT
public:
    explicit TRadiusPopup(QWidget* parent);

    // Where it stands for a droplet at (col, row) of the view whose top left lies at `view`.
    static QPoint PlaceFor(QPoint view, int col, int row);
    // Shows `text` beside the droplet.
    void ShowFor(QPoint view, int col, int row, const QString& text);
    // Moves beside the droplet again when a disc of `reach` pixels around it lies under the popup.
    void KeepClearOf(QPoint view, int col, int row, int reach);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button4 = nullptr;
};
