// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log.h"

#include <QWidget>

#include <vector>

// A histogram of the measured charges in units of e: bins of 0.1 e centred on 0, 0.1, … 11 e.
// Charges that are whole multiples of e stack up in the middle of the bars at the integers.
class TChargeHistogram : public QWidget {
    Q_OBJECT
public:
    explicit TChargeHistogram(QWidget* parent);

    void SetCharges(const std::vector<double>& charges); // coulombs
    const std::vector<int>& Bins() const { return m_bins; }
    int Outside() const { return m_outside; } // charges beyond the drawn range
    static constexpr int kNarrowestBar = 8;   // pixels

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_bins = std::vector<int>(kHistogramBins, 0);
    int m_outside = 0;
};
