// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/student_t.h"

#include <cmath>
#include <initializer_list>

namespace {

// The continued fraction of the regularized incomplete beta function I_x(a, b) (modified Lentz),
// good for x < (a + 1)/(a + b + 2).
double BetaFraction(double a, double b, double x)
{
    // Replaces a denominator that comes too close to zero, so that the divisions by d and c stay
    // finite.
    constexpr double tiny = 1e-300;
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    d = 1 / (std::fabs(d) < tiny ? tiny : d);
    double h = d;
    for (int m = 1; m <= 300; ++m) {
        const double m2 = 2.0 * m;
        for (const double coefficient : {m * (b - m) * x / ((a + m2 - 1) * (a + m2)),
                                         -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1))}) {
            d = 1 + coefficient * d;
            d = 1 / (std::fabs(d) < tiny ? tiny : d);
            c = 1 + coefficient / c;
            c = std::fabs(c) < tiny ? tiny : c;
            h *= d * c;
        }
        // d * c is the last factor put into h; once it is 1 to within 1e-15, further terms no
        // longer matter.
        if (std::fabs(d * c - 1) < 1e-15)
            break;
    }
    return h;
}

double RegularizedBeta(double a, double b, double x)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    // Sums logarithms because the gamma functions themselves would overflow for large a or b.
    const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    // Beyond this bound the fraction converges poorly, so the mirror identity I_x(a, b) = 1 −
    // I_(1−x)(b, a) is used.
    if (x < (a + 1) / (a + b + 2))
        return front * BetaFraction(a, b, x) / a;
    return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

} // namespace

double StudentCdf(double t, int degreesOfFreedom)
{
    const double nu = degreesOfFreedom;
    // The beta value covers both tails, hence the half. At t = 0, x is 1 and the tail 0.5.
    const double tail = 0.5 * RegularizedBeta(nu / 2, 0.5, nu / (nu + t * t));
    return t >= 0 ? 1 - tail : tail;
}

double StudentQuantile(double p, int degreesOfFreedom)
{
    double low = 0, high = 1;
    // Doubles until the answer is bracketed: for ν = 1 and p = 0.975 (t ≈ 12.7), high goes 1, 2,
    // 4, 8, 16.
    while (StudentCdf(high, degreesOfFreedom) < p && high < 1e12)
        high *= 2;
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double middle = (low + high) / 2;
        (StudentCdf(middle, degreesOfFreedom) < p ? low : high) = middle;
    }
    return (low + high) / 2;
}
