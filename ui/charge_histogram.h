// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

// A histogram of the measured charges in units of e: bins of 0.1 e from 0 to 11 e. Charges that
// are whole multiples of e stack up at the integers.
class TChargeHistogram : public QWidget {
    Q_OBJECT
public:
    explicit TChargeHistogram(QWidget* parent);

    void SetCharges(const std::vector<double>& charges); // coulombs
    const std::vector<int>& Bins() const { return m_bins; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_bins;
};
