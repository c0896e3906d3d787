// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's window and its recovery copy: kept after every change, offered at the
// next start when a run did not end cleanly, left in place when a signal ends the program.
#include "ui/main_window/Unit1.h"
#include "ui/shared/texts.h"

#include "model/droplet_table.h"
#include "storage/log_recovery.h"
#include "storage/recovery_keeper.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/log/measurement_log_window.h"
#include "ui/shared/outside_text.h"
#include "ui/shared/shown_numbers.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <utility>

namespace {

// How long a restore waits for this run's copy before it keeps the old one too.
constexpr std::chrono::seconds kRestoreWait{30};

} // namespace

void TForm1::CreateLog()
{
    // A tool window of this one: the window manager keeps it above, so a click in the lens
    // does not send it behind.
    m_log = std::make_unique<TMeasurementLogWindow>(m_measurements, this);
    m_log->setWindowIcon(windowIcon());
    m_log->SetStopwatch(&m_lab.Stopwatch());
    m_log->Hidden = [this] { UpdateMark(); };
    m_log->ShowRecoveryProblem(m_recoveryProblem);
    if (m_choices.ChargesHidden)
        m_log->LockChargesHidden();
    if (m_trueCharges)
        m_log->ShowTrueCharges();
}

void TForm1::ShowTrueCharges()
{
    m_trueCharges = true;
    if (m_log)
        m_log->ShowTrueCharges();
}

void TForm1::KeepRecoveryCopy()
{
    if (!m_copyKeeper)
        return;
    if (const std::optional<TLogRecovery::TSaveResult> known = m_copyKeeper->Keep(m_measurements))
        ShowRecoveryProblem(RecoveryProblemText(*known, m_recovery->Folder()));
}

void TForm1::ShowRecoveryProblem(const QString& problem)
{
    m_recoveryProblem = problem;
    if (m_log)
        m_log->ShowRecoveryProblem(m_recoveryProblem);
}

void TForm1::UseRecovery(std::unique_ptr<TLogRecovery> recovery)
{
    m_copyKeeper.reset(); // it writes the copy of the one before
    m_recovery = std::move(recovery);
    if (!m_recovery)
        return;
    // Heard on the keeper's thread, shown in the window's; never once the keeper has gone, which
    // goes before this window.
    m_copyKeeper = std::make_unique<TRecoveryKeeper>(*m_recovery, [this, folder = m_recovery->Folder()](const auto& result) {
        QMetaObject::invokeMethod(this, [this, problem = RecoveryProblemText(result, folder)] { ShowRecoveryProblem(problem); },
                                  Qt::QueuedConnection);
    });
}

void TForm1::EndRecoveryKeeping(std::chrono::steady_clock::time_point deadline)
{
    if (m_copyKeeper)
        m_copyKeeper->Finish(deadline);
}

void TForm1::OfferRecovery()
{
    if (!m_recovery)
        return;
    std::vector<TLogRecovery::TLeftCopy> copies = m_recovery->TakeLeftCopies();
    bool restored = false;
    for (TLogRecovery::TLeftCopy& copy : copies) {
        if (restored) {
            m_recovery->Release(copy); // one log at a time; the next start offers the others
            continue;
        }
        const QString shown = OutsidePath(copy.Path);
        if (!copy.Reading.Error.empty()) {
            const QString aside = OutsidePath(m_recovery->SetAside(copy));
            QMessageBox box(QMessageBox::Warning, Texts::tr("Protokoll wiederherstellen"),
                            Texts::tr("Ein nicht gespeichertes Protokoll kann nicht gelesen werden: Die Datei ist "
                                           "beschädigt oder stammt nicht von Zerbanik."),
                            QMessageBox::Ok, this);
            box.setInformativeText(Texts::tr("Sie wurde als „%1“ beiseitegelegt.").arg(aside));
            box.setObjectName(QStringLiteral("DamagedRecoveryMessage"));
            ShowPlainly(box);
            box.exec();
            continue;
        }
        const TSavedLog& saved = copy.Reading.Log;
        if (saved.Rows.empty()) {
            m_recovery->Discard(copy);
            continue;
        }
        const QDateTime savedAt = QDateTime::fromSecsSinceEpoch(saved.SavedAt);
        const QString rows = Texts::tr("%n Messung(en)", nullptr, static_cast<int>(saved.Rows.size()));
        const QString when = DateTimeText(savedAt);
        // A time no calendar can show (a copy changed by hand) is left out of the question.
        const QString question =
            savedAt.isValid()
                ? Texts::tr("Das Protokoll vom %1 mit %2 wurde nicht gespeichert.").arg(when, rows)
                : Texts::tr("Ein Protokoll mit %1 wurde nicht gespeichert.").arg(rows);
        QMessageBox box(QMessageBox::Question, Texts::tr("Protokoll wiederherstellen"), question,
                        QMessageBox::NoButton, this);
        box.setInformativeText(Texts::tr("Das Programm wurde beendet, ohne dass es exportiert war. "
                                              "Wiederherstellen öffnet es im Messprotokoll; Verwerfen löscht es."));
        QPushButton* restore = box.addButton(Texts::tr("Wiederherstellen"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(Texts::tr("Verwerfen"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        box.setObjectName(QStringLiteral("RecoveryQuestion"));
        box.setToolTip(PlainToolTip(shown));
        ShowPlainly(box);
        box.exec();
        if (box.clickedButton() == restore) {
            Button9Click(); // opens the log
            m_log->Restore(std::move(copy.Reading.Log)); // writes this run's copy first ...
            // ... then the old one goes, once this run's is whole: on a full disk (or one that
            // does not answer) it stays, the only copy there is, and the next start offers it again.
            const std::optional<TLogRecovery::TSaveResult> written =
                m_recovery->HasPlace() ? m_copyKeeper->Settle(std::chrono::steady_clock::now() + kRestoreWait) : std::nullopt;
            if (written)
                ShowRecoveryProblem(RecoveryProblemText(*written, m_recovery->Folder()));
            if (written && *written)
                m_recovery->Discard(copy);
            else
                m_recovery->Release(copy);
            restored = true;
        } else if (box.clickedButton() == discard) {
            m_recovery->Discard(copy);
        } else {
            m_recovery->Release(copy); // closed without an answer: asked again next time
        }
    }
}

void TForm1::OpenLogFile(const QString& path)
{
    Button9Click(); // opens the log
    m_log->OpenFromBeside(path);
}

void TForm1::EndBySignal()
{
    m_endBySignal = true;
    m_endConfirmed = true;
    StopRequested = true;
    RequestEnd(); // leaves every event loop, a question or dialog open now included
}
