// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/xray_indicator.h"

#include "model/lab_state.h"
#include "ui/shared/shown_numbers.h"
#include "ui/shared/texts.h"

// Shows in a label whether X-rays reach the droplets, and reports what a short exposure did to
// their charges. A change of irradiation starts a 100 ms ticker, whose ticks run Follow until the
// lab stops irradiating.
TXrayIndicator::TXrayIndicator(TLab& lab, QWidget* parent)
    : QLabel(parent)
    , m_lab(lab)
{
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: #ffe14d; color: black; border: 1px solid black;"));
    setAccessibleName(Texts::tr("Röntgenstrahlung"));
    hide();
    m_ticker.setInterval(100);
    connect(&m_ticker, &QTimer::timeout, this, &TXrayIndicator::Follow);
    m_irradiation = m_lab.OnIrradiationChanged([this] {
        // The charges are recorded once per exposure; the flag keeps a second notification from
        // replacing them midway.
        if (m_lab.ExposureLeft() > 0 && !m_exposing) {
            m_beforeExposure = RecordCharges();
            m_exposing = true;
        }
        Follow();
        m_ticker.start();
    });
}

void TXrayIndicator::Follow()
{
    if (m_lab.IonisingSource())
        setText(Texts::tr("☢ Röntgenquelle an"));
    else if (m_lab.ExposureLeft() > 0)
        setText(Texts::tr("☢ Bestrahlung: %1 s").arg(FixedNumberText(static_cast<double>(m_lab.ExposureLeft()), 2)));
    setVisible(m_lab.Irradiating());
    if (m_exposing && m_lab.ExposureLeft() <= 0) {
        // Cleared before the callback, so that it cannot report the same exposure twice.
        m_exposing = false;
        if (ExposureEnded)
            ExposureEnded(ChargeChangesSince(m_beforeExposure, WatchedDroplet ? WatchedDroplet() : 0));
    }
    if (!m_lab.Irradiating())
        m_ticker.stop();
}
