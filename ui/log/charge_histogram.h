// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_histogram.h"

#include <QWidget>

class QFontMetrics;
class QPainter;

#include <vector>

// A histogram of the measured charges' sizes in units of e, from 0 to 11 e: bins of 0.1 e where the
// width allows bars a class can read, wider ones (0.2 … 1 e) where it does not; whole multiples of
// e always lie in a bin's middle, so such charges stack up in the bars at the integers.
class TChargeHistogram : public QWidget {
    Q_OBJECT
public:
    explicit TChargeHistogram(QWidget* parent);

    void SetCharges(const std::vector<double>& charges); // coulombs
    THistogram Shown() const;                 // the bins at the present width
    int Outside() const { return Shown().Outside; } // charges beyond the drawn range
    static constexpr int kNarrowestBar = 8;   // pixels

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Left() const;
    int Right() const;
    std::vector<double> m_charges;
};

// The frame both histograms of |q|/e share, from 0 to kHistogramMultiples e: light grid lines at the
// whole multiples (drawn before the bars), then the axes with their ticks, numbers and labels.
struct THistogramFrame {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    int Highest = 1; // the count at the top of the scale
    double ChargeWidth() const { return static_cast<double>(Right - Left) / kHistogramMultiples; }
};
void DrawHistogramGrid(QPainter& painter, const THistogramFrame& frame);
void DrawHistogramAxes(QPainter& painter, const QFontMetrics& metrics, const THistogramFrame& frame);
