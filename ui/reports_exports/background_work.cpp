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

// Threads left running at the end: kept until the process ends, which ends them.
std::vector<QThread*>& LeftBehind()
{
    static std::vector<QThread*> threads;
    return threads;
}

} // namespace

bool TWorkProgress::Step(long long done, long long total)
{
    if (total > 0)
        m_permille.store(static_cast<int>(std::clamp(done * 1000 / total, 0LL, 1000LL)));
    return !Stopping();
}

bool WorkInBackground(QWidget* parent, const QString& label, std::function<bool(TWorkProgress&)> work)
{
    const auto shared = std::make_shared<TSharedWork>();
    shared->Work = std::move(work);
    TWorkProgress& progress = shared->Progress;
    std::unique_ptr<QThread> thread(QThread::create([shared] { shared->Completed.store(shared->Work(shared->Progress)); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

    QProgressDialog dialog(label, Texts::tr("Abbrechen"), 0, 0, parent);
    dialog.setWindowTitle(label);
    // Wide enough for its title beside the frame's buttons (narrower, the title is cut in the middle).
    dialog.setMinimumWidth(std::max(360, dialog.fontMetrics().horizontalAdvance(label) * 2 + 120));
    dialog.setAccessibleName(label);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.reset(); // not shown by itself: the timer below shows it
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&progress] { progress.Stop(); });
    QTimer shower;
    shower.setSingleShot(true);
    QObject::connect(&shower, &QTimer::timeout, &dialog, [&] {
        if (thread->isFinished())
            return;
        // A question opened meanwhile (the end's, an opening's) would be blocked by the dialog while
        // this waits for the question: it shows once the question is answered.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &dialog) {
            shower.start(kProgressEveryMs);
            return;
        }
        dialog.show();
    });
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &dialog, [&] {
        const int permille = progress.Permille();
        if (permille >= 0 && dialog.maximum() == 0)
            dialog.setRange(0, 1000);
        if (permille >= 0)
            dialog.setValue(permille);
    });

    thread->start();
    shower.start(kDialogAfterMs);
    ticker.start(kProgressEveryMs);
    if (!thread->isFinished())
        loop.exec(); // also left when the program is asked to end
    if (!thread->isFinished()) {
        progress.Stop();
        if (!thread->wait(QDeadlineTimer(static_cast<qint64>(kEndWaitMs)))) {
            LeftBehind().push_back(thread.release()); // its work holds what it uses
            return false;
        }
    }
    return shared->Completed.load();
}
