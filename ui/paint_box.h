// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/magnifier_view.h"

#include <QWidget>

// The on-screen magnifier view. It always paints the current ViewBitmap, so that whatever exists
// in the lens shows again as soon as a covering popup or panel closes.
class TPaintBox : public QWidget, public ViewSurfaceTarget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent);

    void ShowViewBitmap(const QRegion& area) override;

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
