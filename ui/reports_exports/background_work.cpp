// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports_exports/background_work.h"
#include "ui/shared/texts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kDialogAfterMs = 500;  // quicker work finishes without a dialog flashing up
constexpr int kProgressEveryMs = 100;

// What the thread uses, owned with it: it may run on after WorkInBackground has returned.
struct TSharedWork {
    TWorkProgress Progress;
    std::atomic<bool> Completed{false};
    std::function<bool(TWorkProgress&)> Work;
};

// Threads left running at the end: kept until the process ends, which ends them. Never destroyed,
// so that they stay reachable from here while the process goes (a static list would go first).
std::vector<QThread*>& LeftBehind()
{
    static auto* const threads = new std::vector<QThread*>;
    return *threads;
}

} // namespace

bool TWorkProgress::Step(long long done, long long total)
{
    if (total > 0)
        m_permille.store(static_cast<int>(std::clamp(done * 1000 / total, 0LL, 1000LL)));
    return !Stopping();
}

namespace {

// The progress dialog of a piece of work: "Abbrechen" asks it to stop; it comes up after half a
// second (never over a question opened meanwhile, which it would block while the question waits
// for it) and shows how far the work has come. Its timers are its children.
void PrepareDialog(QProgressDialog& dialog, const QString& label, const std::shared_ptr<TSharedWork>& shared,
                   const std::function<bool()>& finished)
{
    dialog.setWindowTitle(label);
    // Wide enough for its title beside the frame's buttons (narrower, the title is cut in the middle).
    dialog.setMinimumWidth(std::max(360, dialog.fontMetrics().horizontalAdvance(label) * 2 + 120));
    dialog.setAccessibleName(label);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.reset(); // not shown by itself: the timer below shows it
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [shared] { shared->Progress.Stop(); });
    auto* shower = new QTimer(&dialog);
    shower->setSingleShot(true);
    QObject::connect(shower, &QTimer::timeout, &dialog, [&dialog, shower, finished] {
        if (finished())
            return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &dialog) {
            shower->start(kProgressEveryMs);
            return;
        }
        dialog.show();
    });
    auto* ticker = new QTimer(&dialog);
    QObject::connect(ticker, &QTimer::timeout, &dialog, [&dialog, shared] {
        const int permille = shared->Progress.Permille();
        if (permille >= 0 && dialog.maximum() == 0)
            dialog.setRange(0, 1000);
        if (permille >= 0)
            dialog.setValue(permille);
    });
    shower->start(kDialogAfterMs);
    ticker->start(kProgressEveryMs);
}

struct TUnderWay {
    QThread* Thread = nullptr;
    std::shared_ptr<TSharedWork> Shared;
};
std::vector<TUnderWay>& UnderWay()
{
    static std::vector<TUnderWay> work;
    return work;
}

} // namespace

bool WorkInBackground(QWidget* parent, const QString& label, std::function<bool(TWorkProgress&)> work)
{
    const auto shared = std::make_shared<TSharedWork>();
    shared->Work = std::move(work);
    std::unique_ptr<QThread> thread(QThread::create([shared] { shared->Completed.store(shared->Work(shared->Progress)); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QProgressDialog dialog(label, Texts::tr("Abbrechen"), 0, 0, parent);
    QThread* running = thread.get();
    PrepareDialog(dialog, label, shared, [running] { return running->isFinished(); });
    thread->start();
    if (!thread->isFinished())
        loop.exec(); // also left when the program is asked to end
    if (!thread->isFinished()) {
        shared->Progress.Stop();
        if (!thread->wait(QDeadlineTimer(static_cast<qint64>(kEndWaitMs)))) {
            LeftBehind().push_back(thread.release()); // its work holds what it uses
            return false;
        }
    }
    return shared->Completed.load();
}

void StartInBackground(QWidget* parent, const QString& label, std::function<bool(TWorkProgress&)> work,
                       std::function<void(bool)> done)
{
    const auto shared = std::make_shared<TSharedWork>();
    shared->Work = std::move(work);
    QThread* thread = QThread::create([shared] { shared->Completed.store(shared->Work(shared->Progress)); });
    auto* dialog = new QProgressDialog(label, Texts::tr("Abbrechen"), 0, 0, parent);
    PrepareDialog(*dialog, label, shared, [thread] { return thread->isFinished(); });
    UnderWay().push_back({thread, shared});
    // In the window's thread once the work has ended; not at all once the window (and so the dialog) has gone.
    QObject::connect(thread, &QThread::finished, dialog, [dialog, shared, done = std::move(done)] {
        dialog->hide();
        dialog->deleteLater();
        done(shared->Completed.load());
    });
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        std::erase_if(UnderWay(), [thread](const TUnderWay& w) { return w.Thread == thread; });
        thread->deleteLater();
    });
    thread->start();
}

bool WorkUnderWay()
{
    return !UnderWay().empty();
}

void StopWorkUnderWay(std::chrono::steady_clock::time_point until)
{
    const QDeadlineTimer deadline(until);
    for (const TUnderWay& work : UnderWay())
        work.Shared->Progress.Stop();
    for (const TUnderWay& work : UnderWay())
        if (!work.Thread->wait(deadline))
            LeftBehind().push_back(work.Thread); // ends with the process; its work holds what it uses
    UnderWay().clear();
}
