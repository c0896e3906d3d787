// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/termination_signals.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <windows.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<TTerminationSignals*> g_receiver {nullptr};
std::atomic<bool> g_ended {false};

// Runs on a thread of its own that Windows starts for the event.
BOOL WINAPI ConsoleEvent(DWORD event)
{
    TTerminationSignals* receiver = g_receiver;
    if (!receiver)
        return FALSE;
    QMetaObject::invokeMethod(receiver, "Deliver", Qt::QueuedConnection, Q_ARG(int, SIGINT));
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    // A closed console, a log-off or a shutdown ends the process when this returns: give the event
    // loop up to 4 s to keep the log first.
    for (int waited = 0; waited < 4000 && !g_ended; waited += 50)
        ::Sleep(50);
    return TRUE;
}

} // namespace

TTerminationSignals::TTerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (g_receiver)
        return; // one at a time
    g_receiver = this;
    ::SetConsoleCtrlHandler(ConsoleEvent, TRUE);
    // Windows asks every program before it logs off or shuts down; the log is kept as at SIGTERM.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { Deliver(SIGTERM); }, Qt::DirectConnection);
}

TTerminationSignals::~TTerminationSignals()
{
    if (g_receiver != this)
        return;
    ::SetConsoleCtrlHandler(ConsoleEvent, FALSE);
    g_ended = true;
    g_receiver = nullptr;
}
