// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_estimate.h"
#include "model/measurement_rows.h"

#include <QString>

// The measurement log's sentences: why a reading cannot become a row, and what the charges say
// about the elementary charge, with the readings left out.
QString RefusalText(const TRefusalReason& reason);
QString EstimateText(const TChargeEstimate& estimate, int moving, int implausible);
