// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_histogram.h"

#include <QWidget>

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
