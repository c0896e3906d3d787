// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_histogram.h"

#include <QColor>
#include <QWidget>

#include <vector>

// Every group's charges in one histogram of |q|/e, 0 to 11 e: the groups' counts stacked in each
// bin, each group in its own colour (the class window's table shows which), so that the steps of e
// show in the whole class's readings and a group that lies off them stands out.
class TClassHistogram : public QWidget {
    Q_OBJECT
public:
    explicit TClassHistogram(QWidget* parent);

    // One list of charges (coulombs) per group, in the order of their colours.
    void SetGroups(std::vector<std::vector<double>> charges);
    // The colour of the group at this place: distinct for the first eight, then repeated lighter.
    static QColor GroupColour(std::size_t group);
    // The bins at the present width, all groups together.
    THistogram Shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int BinsPerCharge() const;
    std::vector<std::vector<double>> m_groups;
};
