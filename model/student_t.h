// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Student's t distribution with ν degrees of freedom: how far a mean lies from the truth in units
// of a standard error that was itself estimated from ν degrees of freedom of scatter.
double StudentCdf(double t, int degreesOfFreedom);
// The t with StudentCdf(t, ν) = p, for 0.5 ≤ p < 1.
double StudentQuantile(double p, int degreesOfFreedom);
