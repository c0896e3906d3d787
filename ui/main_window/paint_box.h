// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/magnifier_view.h"

#include <QWidget>

#include <optional>

// The on-screen magnifier view. It always paints the current ViewBitmap, so that whatever exists
// in the lens shows again as soon as a covering popup or panel closes.
class TPaintBox : public QWidget, public ViewSurfaceTarget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent);

    void ShowViewBitmap(const QRegion& area) override;

    // A thin coloured ring around the selected droplet, drawn on the screen over ViewBitmap and
    // never into it. No mark by default.
    void SetMark(std::optional<QPoint> centre, int radius = 0);
    std::optional<QPoint> Mark() const { return m_mark; }
    static constexpr QRgb kMarkColour = qRgb(255, 110, 0);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect MarkArea() const;
    // Each view pixel is whole device pixels: a changed part is drawn alone. At a fractional scale the
    // whole picture is scaled smoothly, and a changed part repainted with two pixels around it.
    bool WholeScale() const;

    std::optional<QPoint> m_mark;
    int m_markRadius = 0;
};
