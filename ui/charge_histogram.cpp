// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charge_histogram.h"

#include "model/measurement_log.h"

#include <QPainter>

#include <algorithm>

TChargeHistogram::TChargeHistogram(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(100);
}

void TChargeHistogram::SetCharges(const std::vector<double>& charges)
{
    const THistogram histogram = ChargeHistogram(charges);
    m_bins = histogram.Bins;
    m_outside = histogram.Outside;
    update();
}

void TChargeHistogram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics(font());
    const int left = 34;
    const int right = width() - 12;
    const int top = 10;
    const int bottom = height() - metrics.height() - 22;
    const int highest = std::max(1, *std::max_element(m_bins.begin(), m_bins.end()));
    // Eleven whole multiples across the width; bin k is centred on k/10 e.
    const double binWidth = static_cast<double>(right - left) / (kHistogramBins - 1);

    // Grid lines at every whole multiple of e, where the bars should gather.
    painter.setPen(QColor(200, 200, 200));
    for (int n = 0; n <= 11; ++n) {
        const int x = left + static_cast<int>(n * 10 * binWidth);
        painter.drawLine(x, top, x, bottom);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(73, 73, 254));
    for (int i = 0; i < kHistogramBins; ++i) {
        if (m_bins[static_cast<std::size_t>(i)] == 0)
            continue;
        const int barHeight = (bottom - top) * m_bins[static_cast<std::size_t>(i)] / highest;
        // At least kNarrowestBar wide, to be read across a classroom: a bar then overlaps its
        // neighbours' places, which at 0.1 e are the same whole multiple.
        const double centre = left + i * binWidth;
        const double barWidth = std::max(static_cast<double>(kNarrowestBar), binWidth - 1);
        painter.drawRect(QRectF(centre - barWidth / 2, bottom - barHeight, barWidth, barHeight));
    }
    painter.setPen(Qt::black);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(left, top, left, bottom);
    for (int n = 0; n <= 11; ++n) {
        const int x = left + static_cast<int>(n * 10 * binWidth);
        painter.drawLine(x, bottom, x, bottom + 4);
        painter.drawText(QRect(x - 15, bottom + 5, 30, metrics.height()), Qt::AlignCenter, QString::number(n));
    }
    painter.drawText(QRect(left, bottom + 5 + metrics.height(), right - left, metrics.height() + 4), Qt::AlignCenter,
                     QStringLiteral("q/e"));
    painter.drawText(QRect(0, top, left - 6, metrics.height()), Qt::AlignRight, QString::number(highest));
    painter.drawText(QRect(0, bottom - metrics.height(), left - 6, metrics.height()), Qt::AlignRight, QStringLiteral("0"));
}
