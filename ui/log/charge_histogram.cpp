// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log/charge_histogram.h"

#include "model/charge_histogram.h"
#include "ui/shared/texts.h"

#include <QPainter>

#include <algorithm>

// Draws the stored charges as a bar chart over whole multiples of e. SetCharges only keeps a copy
// and asks for a repaint; Shown() bins the charges afresh from the present width, so a resized
// widget gets fitting bins without any cached state. paintEvent puts grid, bars and axes on top of
// each other in that order. The two free functions know only the THistogramFrame, not the widget,
// so another histogram can use them with its own painter.
TChargeHistogram::TChargeHistogram(QWidget* parent)
    : QWidget(parent)
{
    // With a text height of 16 pixels, the least height leaves 100 - 16 - 22 - 10 = 52 pixels for
    // the highest bar.
    setMinimumHeight(100);
}

void TChargeHistogram::SetCharges(const std::vector<double>& charges)
{
    m_charges = charges;
    update();
}

int TChargeHistogram::Left() const
{
    return 34 + fontMetrics().height(); // the counts, and the axis's name beside them
}

int TChargeHistogram::Right() const
{
    return width() - 12;
}

THistogram TChargeHistogram::Shown() const
{
    // For example, 550 pixels between the margins give 50 per charge: bins of 0.1 e would be 5
    // pixels wide, less than kNarrowestBar.
    const double pixelsPerCharge = static_cast<double>(Right() - Left()) / kHistogramMultiples;
    return ChargeHistogram(m_charges, HistogramBinsPerCharge(pixelsPerCharge, kNarrowestBar));
}

void TChargeHistogram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics(font());
    const int left = Left();
    const int right = Right();
    const int top = 10;
    const int bottom = height() - metrics.height() - 22;
    const THistogram shown = Shown();
    // At least 1, because the bar heights are divided by it: without charges in range every bin is
    // 0.
    const int highest = std::max(1, *std::max_element(shown.Bins.begin(), shown.Bins.end()));
    const double chargeWidth = static_cast<double>(right - left) / kHistogramMultiples;
    const double binWidth = chargeWidth / shown.BinsPerCharge;

    const THistogramFrame frame{left, right, top, bottom, highest};
    DrawHistogramGrid(painter, frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(73, 73, 254));
    for (std::size_t i = 0; i < shown.Bins.size(); ++i) {
        if (shown.Bins[i] == 0)
            continue;
        // Multiplied before dividing, as these are integers: 3 of 7 readings on 200 pixels give
        // 600 / 7 = 85, while 3 / 7 first would give 0.
        const int barHeight = (bottom - top) * shown.Bins[i] / highest;
        // A pixel narrower than its bin: neighbouring bars stay apart, each its own count.
        const double centre = left + static_cast<double>(i) * binWidth;
        const double barWidth = binWidth - 1;
        painter.drawRect(QRectF(centre - barWidth / 2, bottom - barHeight, barWidth, barHeight));
    }
    DrawHistogramAxes(painter, metrics, frame);
}

void DrawHistogramGrid(QPainter& painter, const THistogramFrame& frame)
{
    // Grid lines at every whole multiple of e, where the bars should gather.
    painter.setPen(QColor(200, 200, 200));
    for (int n = 0; n <= kHistogramMultiples; ++n) {
        // Cut to whole pixels just as the ticks in DrawHistogramAxes are, so that each tick meets
        // its grid line.
        const int x = frame.Left + static_cast<int>(n * frame.ChargeWidth());
        painter.drawLine(x, frame.Top, x, frame.Bottom);
    }
}

void DrawHistogramAxes(QPainter& painter, const QFontMetrics& metrics, const THistogramFrame& frame)
{
    const int left = frame.Left, right = frame.Right, top = frame.Top, bottom = frame.Bottom;
    painter.setPen(Qt::black);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(left, top, left, bottom);
    for (int n = 0; n <= kHistogramMultiples; ++n) {
        const int x = left + static_cast<int>(n * frame.ChargeWidth());
        painter.drawLine(x, bottom, x, bottom + 4);
        painter.drawText(QRect(x - 15, bottom + 5, 30, metrics.height()), Qt::AlignCenter, QString::number(n));
    }
    painter.drawText(QRect(left, bottom + 5 + metrics.height(), right - left, metrics.height() + 4), Qt::AlignCenter,
                     QStringLiteral("|q|/e"));
    painter.drawText(QRect(0, top, left - 6, metrics.height()), Qt::AlignRight, QString::number(frame.Highest));
    painter.drawText(QRect(0, bottom - metrics.height(), left - 6, metrics.height()), Qt::AlignRight, QStringLiteral("0"));
    // The count axis's name, read upwards along its left edge.
    painter.save();
    // After the shift and the turn, x runs up the window and y to the right: the rectangle around
    // the origin fills the strip at the left edge that Left() keeps free. restore() gives the
    // caller its painter back unturned.
    painter.translate(0, (top + bottom) / 2);
    painter.rotate(-90);
    //: The histogram's vertical axis: how many readings fall into a bar
    painter.drawText(QRect(-(bottom - top) / 2, 0, bottom - top, metrics.height()), Qt::AlignCenter,
                     Texts::tr("Anzahl"));
    painter.restore();
}
