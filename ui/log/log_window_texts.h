// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_estimate.h"
#include "model/measurement_log.h"
#include "model/reading_uncertainty.h"
#include "model/rows_in_estimate.h"

#include <QList>
#include <cstddef>

#include <QString>

// The measurement log's sentences: why a reading cannot become a row, and what the charges say
// about the elementary charge, with the readings left out.
QString RefusalText(const TRefusalReason& reason);
// `unfitting`: the numbers of the rows whose charge fits no multiple; `limit`: what limits the
// readings most, named where the estimate gives no single value.
QString EstimateText(const TChargeEstimate& estimate, const TLeftOutCounts& leftOut, const QList<int>& unfitting = {},
                     TLimit limit = TLimit::VoltageStep);
// The line under a single value of e: what limits the readings most, and what to do about it
// (where there is no single value, EstimateText says it). Empty otherwise.
QString LimitLine(const TChargeEstimate& estimate, TLimit limit);
// What the log's readings say of e, for the window and its report alike: the estimate's sentence
// and, under a single value, its main limit (empty otherwise).
struct TEstimateLines {
    QString Estimate;
    QString Limit;
};
TEstimateLines EstimateLines(const TMeasurementLog& log);
// The note under a histogram on the charges it cannot show; empty when it shows every one.
QString HistogramOutsideText(int outside);
// A file written whole while the log changed: it holds `rows` rows, the log more (or other) ones.
QString ChangedWhileWrittenText(std::size_t rows, const QString& path);
// "3 Zeilen": a count of the log's rows, for the status line.
QString RowCountText(std::size_t rows);
// What limits one reading, for its tooltip: "q auf ±1,8 % genau; am meisten begrenzt: …", and for a
// fall timed too fast, how it would be timed closely enough (FallAdviceText).
QString ReadingUncertaintyText(const TMeasurement& m);
// Why a reading's q is not the floating formula's: it is corrected for the drift watched under
// Brownian motion (ReadingCharge); with the charges shown, the formula's value a pupil checks by hand.
QString DriftCorrectionText(const TMeasurement& m, bool withCharges);
// For a fall row timed too fast for q within 5 %: over how many line gaps and at which slow motion
// the same droplet would give it closely; empty otherwise.
QString FallAdviceText(const TMeasurement& m);
