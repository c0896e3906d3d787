// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <vector>

// The parts every report shares, as HTML in the program's language: its head (title, group, date),
// the task with the constants and the formula, a table from a model's shown columns.
QString ReportHead(const QString& title, const QString& group, const QDateTime& when);
QString TaskAndFormula();
// A cell's colour square (its decoration) goes before its text; `unticked`, when given, after the
// text of a cell whose box is not ticked.
QString ModelTable(const QAbstractItemModel& model, const std::vector<int>& columns, const QString& unticked = {});
// A picture of a chart widget, drawn at twice the size it has in the report (640 × 260) so that it
// stays sharp on paper; `paint` fills the widget it is given.
template <typename Chart, typename Fill> QImage ChartPicture(Fill fill)
{
    Chart chart(nullptr);
    chart.resize(640, 260);
    fill(chart);
    QImage picture(1280, 520, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    chart.render(&picture);
    return picture;
}
