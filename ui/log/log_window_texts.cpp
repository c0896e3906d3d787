// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log/log_window_texts.h"
#include "model/charge_histogram.h"
#include "model/droplet_dynamics.h"
#include "model/row_cells.h"
#include "ui/shared/outside_text.h"
#include "ui/shared/texts.h"

#include "model/fall_advice.h"
#include "model/measurement_log.h"
#include "ui/shared/shown_numbers.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A relative uncertainty in percent: tenths below 10 %.
QString PercentText(double relative)
{
    // 0.018 becomes 1.8 and 0.12 becomes 12; the percent sign belongs to the caller's sentence.
    return FixedNumberText(100 * relative, 100 * relative < 10 ? 1 : 0);
}

QString Readings(int count)
{
    // The count picks the singular or plural from the installed translation; the form with
    // brackets is the key it is looked up by, so changing it here loses the translation.
    return Texts::tr("%n Messung(en)", nullptr, count);
}

// What a pupil can do about what limits the readings most.
QString LimitAdvice(TLimit limit)
{
    // The advice ends without a full stop because the callers add it: LimitLine in its pattern,
    // EstimateText at its very end. It starts with a capital, as it follows a full stop or a
    // colon. There is no default case, so a compiler can warn when a new TLimit has no text here.
    switch (limit) {
    case TLimit::VoltageStep:
        return Texts::tr("Die Spannung ist zu grob eingestellt – stelle sie in 0,1-V-Schritten ein (Umschalt + Pfeiltaste)");
    case TLimit::FloatingWindow:
        return Texts::tr("Schweben ist nur auf %1 µm/s genau zu sehen – miss größere oder mehr Tröpfchen")
            .arg(FixedNumberText(kFloatingDriftLimit * 1e6, 1));
    case TLimit::RemainingDrift:
        return Texts::tr("Die Tröpfchen schwebten nicht ganz – stelle die Spannung feiner nach, bis sie kaum noch driften "
                         "(0,1-V-Schritte: Umschalt + Pfeiltaste)");
    case TLimit::MeasuredDrift:
        return Texts::tr("Die brownsche Bewegung verdeckt die Drift – nimm große Tröpfchen (ab %1 µm) und beobachte jedes "
                         "länger, bevor du es anklickst")
            .arg(FixedNumberText(kSteadyRadiusUnderBrownianMotion * 1e6, 1));
    case TLimit::Moving:
        return Texts::tr("Mitgezählte Messungen bewegten sich – stelle die Spannung nach und miss neu");
    case TLimit::DisplayStep:
        return Texts::tr("Die Fallzeiten sind kurz gegen die Hundertstel der Stoppuhr – miss über mehr Linienabstände");
    case TLimit::Reaction:
        return Texts::tr("Die Fallzeiten sind kurz gegen die Reaktionszeit – miss über mehr Linienabstände oder in Zeitlupe");
    case TLimit::BrownianFall:
        return Texts::tr("Die brownsche Bewegung streut die Fallzeiten – miss über mehr Linienabstände");
    case TLimit::RoundedRadius:
        //: %1: the step r is rounded to in µm (0,01).
        return Texts::tr("Eine CSV-Datei nennt r nur auf %1 µm – das gespeicherte Protokoll der Gruppe ist genauer")
            .arg(FixedNumberText(kShownRadiusStep * 1e6, kRadiusDecimals));
    }
    return {};
}

// One reading's main limit, as a short phrase.
QString LimitName(TLimit limit, const TMeasurement& m)
{
    // Unlike LimitAdvice, this describes a single reading with that reading's own step, drift or
    // rounding. The phrase stands after a colon in ReadingUncertaintyText and therefore has no
    // closing punctuation.
    switch (limit) {
    case TLimit::VoltageStep:
        // A step of 0.1 V is shown with one decimal, a step of 1 V or more with none.
        return Texts::tr("Spannung nur auf %1 V genau eingestellt").arg(FixedNumberText(m.VoltageStep, m.VoltageStep < 1 ? 1 : 0));
    case TLimit::FloatingWindow:
        return Texts::tr("Schweben nur auf %1 µm/s genau zu sehen").arg(FixedNumberText(kFloatingDriftLimit * 1e6, 1));
    case TLimit::RemainingDrift:
        return Texts::tr("das Tröpfchen driftete noch mit %1 µm/s").arg(FixedNumberText(m.Drift * 1e6, 2));
    case TLimit::MeasuredDrift:
        return Texts::tr("Drift bei brownscher Bewegung nur auf ± %1 µm/s bestimmt")
            .arg(FixedNumberText(m.DriftUncertainty * 1e6, 2));
    case TLimit::Moving:
        return Texts::tr("das Tröpfchen bewegte sich");
    case TLimit::DisplayStep:
        return Texts::tr("die Stoppuhr zeigt nur Hundertstel");
    case TLimit::Reaction:
        return Texts::tr("Reaktionszeit beim Starten und Stoppen der Uhr");
    case TLimit::BrownianFall:
        return Texts::tr("die brownsche Bewegung streut die Fallzeit");
    // The decimals follow from the size of the rounding, so that a very fine step is not shown as
    // zero: for 0.00034 µm the logarithm is about -3.5, its floor -4, which gives 5 decimals. The
    // logarithm needs a rounding above zero.
    case TLimit::RoundedRadius:
        // 0.01 µm as the file shows r, or the far finer step its q gives it.
        return Texts::tr("r aus einer CSV-Datei, auf %1 µm gerundet")
            .arg(FixedNumberText(m.RadiusRounding * 1e6, std::max(2, 1 - static_cast<int>(std::floor(std::log10(m.RadiusRounding * 1e6))))));
    }
    return {};
}

} // namespace

QString RefusalText(const TRefusalReason& reason)
{
    // Most of these sentences tell the pupil the next step as well as the reason. None gives an
    // empty text, so a caller can pass any reason on without checking its kind first.
    switch (reason.Kind) {
    case TRefusal::None:
        return {};
    case TRefusal::NoSnapshot:
        return Texts::tr("Noch keine Messung: Klicke zuerst ein Tröpfchen in der Lupe an.");
    case TRefusal::AlreadyTaken:
        return Texts::tr("Diese Messung steht schon im Protokoll. Klicke ein Tröpfchen erneut an.");
    case TRefusal::NoRadius:
        return Texts::tr("Kein Radius: Beim Anklicken wird er nicht angezeigt. Miss ihn mit der Fallmethode "
                              "(Stoppuhr, dann „Fallzeit übernehmen“).");
    // The earlier row is read through reason.Earlier, which must be set for this kind. Its voltage
    // is written with that row's own decimals, so the pupil finds the same number in the table.
    case TRefusal::SameDroplet: {
        const QString text = Texts::tr("Dieses Tröpfchen steht bei %1 V schon im Protokoll (Nr. %2). "
                                       "Miss es bei einer anderen Spannung oder wähle ein anderes.")
                                 .arg(FixedNumberText(reason.Earlier->Voltage, VoltageDecimals(*reason.Earlier)))
                                 .arg(reason.Earlier->Number);
        // X-rays may have changed the droplet's charge since the earlier row. If they did, the old
        // floating voltage no longer holds and the pupil is told to set a new one; without
        // irradiation the plain sentence below is enough.
        switch (reason.AfterXrays) {
        case TChargeAfterXrays::Changed:
            return text + u' ' + Texts::tr("Die Röntgenstrahlen haben seine Ladung seitdem geändert: Stelle die Spannung neu ein, bis es schwebt.");
        case TChargeAfterXrays::Unchanged:
            return text + u' ' + Texts::tr("Die Röntgenstrahlen haben seine Ladung seitdem nicht geändert.");
        case TChargeAfterXrays::NotIrradiated:
            break;
        }
        return text;
    }
    case TRefusal::BadGapCount:
        return Texts::tr("Gib an, über wie viele Linienabstände (%1 bis %2) das Tröpfchen gefallen ist.")
            .arg(kFewestFallGaps)
            .arg(kMostFallGaps);
    case TRefusal::StopwatchRunning:
        return Texts::tr("Die Stoppuhr läuft noch: Halte sie an, wenn das Tröpfchen die Linie erreicht.");
    case TRefusal::StopwatchAtZero:
        return Texts::tr("Die Stoppuhr zeigt 0 s: Miss zuerst die Fallzeit bei 0 V.");
    case TRefusal::ClickedAtZeroVolts:
        return Texts::tr("Das Tröpfchen wurde bei 0 V angeklickt: Stelle die Schwebespannung ein und klicke es dann an.");
    case TRefusal::LogFull:
        return Texts::tr("Das Protokoll ist voll (%1 Messungen): Exportiere es und beginne mit einem neuen Programmstart.")
            .arg(QLocale().toString(kHighestRowNumber));
    }
    return {};
}

QString ReadingUncertaintyText(const TMeasurement& m)
{
    const TUncertaintyTerms terms = UncertaintyTermsOf(m);
    // Written as a negation so that a total that is not a number also gives no text, not just
    // zero. Only after this is there a largest term worth naming.
    if (!(terms.Total() > 0))
        return {};
    const QString text = Texts::tr("q auf ± %1 % genau; am meisten begrenzt: %2")
                             .arg(PercentText(terms.Total()), LimitName(LargestTerm(terms), m));
    // Empty for anything but a fall reading that could be timed better; only otherwise does the
    // tooltip get a second line.
    const QString advice = FallAdviceText(m);
    return advice.isEmpty() ? text : text + u'\n' + advice;
}

// Both values are filled in by one arg call, so a file name that itself contains "%1" is not taken
// for a placeholder.
QString ChangedWhileWrittenText(std::size_t rows, const QString& path)
{
    //: A save or an export was written while a reading was taken or a row deleted: the file lacks that change.
    return Texts::tr("%1 gespeichert in „%2“, doch das Protokoll hat sich währenddessen geändert: Die Änderung ist "
                     "noch nicht gespeichert.")
        .arg(RowCountText(rows), OutsidePath(path));
}

// The first sentence explains the correction with this droplet's own fall speed: at v_f = 50 µm/s,
// a rise of 1 µm/s makes q 2 % larger than the formula's value, and sinking at that speed makes it
// 2 % smaller.
QString DriftCorrectionText(const TMeasurement& m, bool withCharges)
{
    //: Under Brownian motion the drift the pupil watched is in the charge: q = q_formula·(1 + v/v_f).
    const QString text = Texts::tr("q ist aus der beobachteten Drift berichtigt: Treibt das Tröpfchen mit v (aufwärts "
                                   "positiv), trägt die Kraft |q|·U/d sein Gewicht und die Reibung, q = q_Formel·(1 + v/v_f) "
                                   "mit der Fallgeschwindigkeit v_f = %1 µm/s.")
                             .arg(FixedNumberText(static_cast<double>(FallSpeed(m.Radius)) * 1e6, 2));
    // No value means that the formula gives no charge for this voltage and radius; the text then
    // stops after the first sentence, as it does when the charges are hidden.
    const std::optional<double> formula = ChargeOf(m.Voltage, m.Radius);
    if (!withCharges || !formula)
        return text;
    //: %1: q of the floating formula in 10⁻¹⁹ C, the value a pupil gets by hand from U and r.
    return text + u' ' + Texts::tr("Die Formel allein gibt q_Formel = %1·10⁻¹⁹ C.").arg(FixedNumberText(*formula * 1e19, 3));
}

QString FallAdviceText(const TMeasurement& m)
{
    if (m.Kind != TReadingKind::Fall)
        return {};
    // Besides the time and the gaps, the advice depends on the real seconds and on whether
    // Brownian motion was on. No value means there is nothing to advise.
    const std::optional<TFallAdvice> advice = FallAdviceFor(m.FallSeconds, m.FallGaps, m.FallRealSeconds, m.Brownian);
    if (!advice)
        return {};
    const QString pace = advice->SlowMotion == 1 ? Texts::tr("in Echtzeit")
                                                 : Texts::tr("bei „%1-mal langsamer“").arg(advice->SlowMotion);
    //: A fall timed under Brownian motion: even the longest distance at the slowest pace is coarse.
    const QString coarse = Texts::tr("Zu ungenau für die Fallmethode (q nur auf ± %1 %): Selbst über %2 %3 wären es "
                                     "noch ± %4 % – die brownsche Bewegung streut die Fallzeit.");
    //: E.g. "über 6 Linienabstände bei „50-mal langsamer“ wären es ± 1,2 %".
    const QString tooFast = Texts::tr("Zu schnell gemessen für die Fallmethode (q nur auf ± %1 %): Über %2 %3 wären es ± %4 %.");
    // Better is the uncertainty at the advised distance and pace. With a target of 5 %, a Better
    // of 1.2 % says the fall was merely timed too fast, while 7 % says that even the advised way
    // stays too coarse; exactly the target still counts as reached. The word "over" only tells
    // translators this use from others and is never shown.
    return (advice->Better > kFallAdviceTarget ? coarse : tooFast)
        .arg(PercentText(advice->Uncertainty), Texts::tr("%n Linienabstände", "over", advice->Gaps), pace,
             PercentText(advice->Better));
}

QString EstimateText(const TChargeEstimate& estimate, const TLeftOutCounts& leftOut, const QList<int>& unfitting,
                     TLimit limit)
{
    // The notes on left-out rows are gathered first and put behind the outcome's sentence at the
    // end, so they appear whatever the estimate says. Each starts with a space and is added only
    // when its count is above zero.
    QString notCounted;
    if (leftOut.Moving > 0)
        notCounted += Texts::tr(" (%1 nicht mitgezählt: bewegt sich)").arg(Readings(leftOut.Moving));
    if (leftOut.Unwatched > 0)
        //: Clicked under Brownian motion before the droplet was watched: nothing says it floated.
        notCounted += Texts::tr(" (%1 nicht mitgezählt: vor dem Anklicken nicht beobachtet)").arg(Readings(leftOut.Unwatched));
    if (leftOut.WatchedTooBriefly > 0)
        //: Under Brownian motion: watched too briefly for the drift to tell the charge from zero.
        notCounted += Texts::tr(" (%1 nicht mitgezählt: zu kurz beobachtet)").arg(Readings(leftOut.WatchedTooBriefly));
    if (leftOut.Implausible > 0)
        notCounted += Texts::tr(" (%1 nicht in der Schätzung: über %2 e oder unter %3 e)")
                          .arg(Readings(leftOut.Implausible))
                          .arg(kMostElementaryCharges)
                          .arg(FixedNumberText(kFewestElementaryCharges, 1));
    if (!unfitting.isEmpty()) {
        // The first few by number: a long log's list of thousands is read by no one, and the window
        // took seconds to lay it out.
        constexpr qsizetype kNamed = 10;
        QStringList numbers;
        for (int n : unfitting.mid(0, kNamed))
            numbers << QString::number(n);
        QString named = numbers.join(QStringLiteral(", "));
        // Twelve such rows give ten numbers and "und 2 weitere"; exactly ten give no addition. The
        // plural of the sentence below follows the full count, not the ten named.
        if (unfitting.size() > kNamed)
            //: After the first ten numbers of rows that fit no multiple: "1, 2, … 10 und 25 weitere"
            named += Texts::tr(" und %n weitere", nullptr, static_cast<int>(unfitting.size() - kNamed));
        //: Rows whose charge is no whole multiple of any e′ from 1,3 to 1,9 · 10⁻¹⁹ C: left out of the estimate.
        notCounted += Texts::tr(" (Nr. %1 passt zu keinem Vielfachen)", nullptr, static_cast<int>(unfitting.size())).arg(named);
    }
    using Outcome = TChargeEstimate::Outcome;
    QString text;
    // No case ends its text with a full stop, since the last line adds one after the notes. The
    // limit is used only where better readings would help: for Imprecise, MaybeChance and some
    // Ambiguous results.
    switch (estimate.Result) {
    case Outcome::TooFewReadings:
        //: %1: the fewest readings an estimate needs (3).
        text = Texts::tr("Eine Schätzung der Elementarladung erscheint ab %1 Messungen mit Ladung").arg(kReadingsForEstimate);
        break;
    case Outcome::InvalidCharge:
        text = Texts::tr("Keine Schätzung: Eine Ladung ist null");
        break;
    case Outcome::NoFit:
        //: %1 and %2: the range of e′ searched, in 10⁻¹⁹ C (1,3 and 1,9).
        text = Texts::tr("Keine Schätzung: Die Ladungen sind für keinen Wert zwischen %1 und %2 · 10⁻¹⁹ C "
                              "ganze Vielfache")
                   .arg(FixedNumberText(kLowestElementaryCharge * 1e19, 1), FixedNumberText(kHighestElementaryCharge * 1e19, 1));
        break;
    case Outcome::Unique: {
        // front() needs at least one candidate, here and in the two cases below that also use it.
        const TChargeCandidate& e = estimate.Candidates.front();
        // Value and standard error get the same number of decimals, so they end at the same place,
        // as in 1.602 ± 0.013.
        text = Texts::tr("Schätzung der Elementarladung aus %1 Messungen: e ≈ (%2 ± %3) · 10⁻¹⁹ C "
                              "(± Standardfehler des gewichteten Mittelwerts)")
                   .arg(estimate.Readings)
                   .arg(FixedNumberText(e.ElementaryCharge * 1e19, EstimateDecimals(e)),
                        FixedNumberText(e.StandardError * 1e19, EstimateDecimals(e)));
        // The value stays in the text even then; the addition only warns how far to believe it.
        if (ScattersWidely(e))
            text += Texts::tr(" – die Ladungen streuen stark und passen schlecht zu Vielfachen einer Ladung");
        break;
    }
    case Outcome::Imprecise: {
        const TChargeCandidate& e = estimate.Candidates.front();
        // A range stands here in place of a single value, because value and error side by side
        // would look like a result. With an error of 0.05 and two standard errors, 1.60 would be
        // shown as 1.50 to 1.70.
        text = Texts::tr("Aus %1 Messungen liegt e zwischen %2 und %3 · 10⁻¹⁹ C (± %4 Standardfehler) – noch zu "
                         "ungenau für einen Wert")
                   .arg(estimate.Readings)
                   .arg(FixedNumberText(RangeOf(e).Low * 1e19, 2), FixedNumberText(RangeOf(e).High * 1e19, 2))
                   .arg(kRangeStandardErrors);
        text += QStringLiteral(". ") + LimitAdvice(limit);
        break;
    }
    case Outcome::MaybeChance: {
        const TChargeCandidate& e = estimate.Candidates.front();
        // The value is named without an error, since a standard error would suggest a certainty
        // that the fit does not have.
        text = Texts::tr("Die Messungen passen zu e ≈ %1 · 10⁻¹⁹ C, aber so gut passen auch zufällige Ladungen – "
                         "miss weitere Tröpfchen")
                   .arg(FixedNumberText(e.ElementaryCharge * 1e19, 2));
        text += QStringLiteral(". ") + LimitAdvice(limit);
        break;
    }
    case Outcome::Ambiguous: {
        // The values are copied because the estimate is const; sorted, they read from the smallest
        // to the largest, such as 1.37 / 1.60.
        std::vector<double> values;
        for (const TChargeCandidate& c : estimate.Candidates)
            values.push_back(c.ElementaryCharge);
        std::sort(values.begin(), values.end());
        QStringList shown;
        for (double v : values)
            shown << FixedNumberText(v * 1e19, 2);
        // Other charges help only where the charges share a factor; otherwise more readings tell them apart.
        text = Texts::tr("Die Messungen passen zu %1 · 10⁻¹⁹ C – %2")
                   .arg(shown.join(QStringLiteral(" / ")),
                        estimate.CommonFactor > 1 ? Texts::tr("miss Tröpfchen mit anderen Ladungen")
                                                  : Texts::tr("weitere oder genauere Messungen unterscheiden sie"));
        // With a common factor, finer readings cannot decide: charges of 6 e and 12 e are just as
        // well 7 and 14 times 6/7 e, so both 1.60 and 1.37 fit however exact the readings are.
        // Advice on precision is therefore given only when the factor is 1.
        if (estimate.CommonFactor == 1)
            text += QStringLiteral(". ") + LimitAdvice(limit);
        break;
    }
    }
    // The notes go before the full stop, so that they belong to the last sentence, even when that
    // is the advice.
    return text + notCounted + QStringLiteral(".");
}

QString LimitLine(const TChargeEstimate& estimate, TLimit limit)
{
    // Imprecise and MaybeChance already carry the advice inside EstimateText, so a line here would
    // repeat it. Both functions must be given the same limit, as EstimateLines does.
    if (estimate.Result != TChargeEstimate::Outcome::Unique)
        return {};
    //: Under a value of e: the main limit of the readings and what to do about it, e.g. "Am meisten begrenzt: Die Spannung ist zu grob eingestellt – stelle sie … ein."
    return Texts::tr("Am meisten begrenzt: %1.").arg(LimitAdvice(limit));
}

QString RowCountText(std::size_t rows)
{
    return Texts::tr("%n Zeile(n)", nullptr, static_cast<int>(rows));
}

TEstimateLines EstimateLines(const TMeasurementLog& log)
{
    // This one list of reasons goes into every step below, so that the estimate, the counts and
    // the main limit all speak of the same rows.
    const std::vector<TLeftOut>& reasons = log.LeftOut();
    const TChargeEstimate estimate = EstimateElementaryCharge(EstimateReadings(log.Rows(), reasons));
    // The estimate knows only the readings it was given; their row numbers, which the pupil sees,
    // are found with the same rows and reasons. A different list here could name the wrong rows.
    const std::vector<int> numbers = RowNumbersOf(log.Rows(), reasons, estimate.Unfitting);
    const TLimit limit = MainLimit(log.Rows(), reasons);
    return {EstimateText(estimate, CountLeftOut(reasons), QList<int>(numbers.begin(), numbers.end()), limit),
            LimitLine(estimate, limit)};
}

QString HistogramOutsideText(int outside)
{
    // The translation call fills in the count first and leaves %1 for arg, which adds the upper
    // end of the scale.
    if (outside == 0)
        return {};
    //: %1: the histogram's largest multiple of e (11).
    return Texts::tr("%n Messung(en) außerhalb von 0 bis %1 e, nicht im Bild.", nullptr, outside).arg(kHistogramMultiples);
}
