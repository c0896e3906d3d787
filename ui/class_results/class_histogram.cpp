// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/class_results/class_histogram.h"
#include "ui/log/charge_histogram.h"

#include <QPainter>

#include <algorithm>

namespace {

// Paints the charges of several groups as one stacked histogram. SetGroups stores the lists and
// asks for a repaint; paintEvent then works out everything else afresh from those lists and the
// present width, so no counts are kept that a resize could make stale. One bin count per e serves
// a whole paint: for the total, which sets the scale, and for each group's own bins, which must
// line up with it.
constexpr int kLeft = 40 + 16; // the counts, and the axis's name beside them
constexpr int kRightMargin = 14;
constexpr int kNarrowestBar = 8;

} // namespace

TClassHistogram::TClassHistogram(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(160);
}

void TClassHistogram::SetGroups(std::vector<std::vector<double>> charges)
{
    m_groups = std::move(charges);
    update();
}

QColor TClassHistogram::GroupColour(std::size_t group)
{
    // Eight colours told apart also by most colour-blind eyes; later groups get them lighter.
    static const QColor colours[] = {QColor(0, 114, 178), QColor(230, 159, 0), QColor(0, 158, 115),
                                     QColor(204, 121, 167), QColor(86, 180, 233), QColor(213, 94, 0),
                                     QColor(240, 228, 66), QColor(0, 0, 0)};
    const QColor base = colours[group % 8];
    // The ninth group (8) takes colour 0 again, at a factor of 130 + 1 * 20 = 150.
    return group < 8 ? base : base.lighter(130 + static_cast<int>(group / 8) * 20);
}

int TClassHistogram::BinsPerCharge() const
{
    const double pixelsPerCharge = static_cast<double>(width() - kRightMargin - kLeft) / kHistogramMultiples;
    return HistogramBinsPerCharge(pixelsPerCharge, kNarrowestBar);
}

THistogram TClassHistogram::Shown() const
{
    std::vector<double> all;
    for (const std::vector<double>& group : m_groups)
        all.insert(all.end(), group.begin(), group.end());
    return ChargeHistogram(all, BinsPerCharge());
}

void TClassHistogram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics(font());
    const int left = kLeft;
    const int right = width() - kRightMargin;
    const int top = 10;
    const int bottom = height() - 2 * metrics.height() - 14;
    const int bins = BinsPerCharge();
    const THistogram total = Shown();
    // At least 1, because the bar heights are divided by it and without charges every bin is 0.
    const int highest = std::max(1, *std::max_element(total.Bins.begin(), total.Bins.end()));
    const double binWidth = static_cast<double>(right - left) / kHistogramMultiples / bins;

    const THistogramFrame frame{left, right, top, bottom, highest};
    DrawHistogramGrid(painter, frame);
    // Each bin's groups stacked from the bottom, in the groups' order.
    std::vector<int> stacked(total.Bins.size(), 0);
    painter.setPen(Qt::NoPen);
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        const THistogram own = ChargeHistogram(m_groups[g], bins);
        painter.setBrush(GroupColour(g));
        for (std::size_t i = 0; i < own.Bins.size(); ++i) {
            if (own.Bins[i] == 0)
                continue;
            // Both edges come from the running count, so one group's top is exactly the next one's
            // foot. With 100 pixels of height, a highest bin of 10, 3 already stacked and 2 to
            // add, the bar runs from 30 to 50 pixels above the axis.
            const double low = bottom - static_cast<double>(bottom - top) * stacked[i] / highest;
            stacked[i] += own.Bins[i];
            const double high = bottom - static_cast<double>(bottom - top) * stacked[i] / highest;
            const double centre = left + static_cast<double>(i) * binWidth;
            const double barWidth = binWidth - 1;
            painter.drawRect(QRectF(centre - barWidth / 2, high, barWidth, low - high));
        }
    }
    DrawHistogramAxes(painter, metrics, frame);
}
