// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a terminal) as a Qt signal in the
// event loop: the handler only writes the signal's number into a pipe, whose reading end the
// event loop watches, so all the work of ending happens outside the handler.
// On Windows: the end of the session (log off, shut down) as Qt's session manager reports it, given
// as SIGTERM, and Ctrl+C, Ctrl+Break or a closed console window as SIGINT.
class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;

    int Last() const { return m_last; } // the signal received, 0: none

signals:
    void Received(int signal);

private:
    Q_INVOKABLE void Deliver(int signal); // invoked from the system's thread on Windows

    QSocketNotifier* m_notifier = nullptr;
    int m_last = 0;
};
