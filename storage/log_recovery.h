// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log.h"
#include "model/measurement_log_file.h"
#include "storage/durable_file.h"

#include <QString>

#include <vector>

// The recovery copy of this run's measurement log, in a folder of the user's: written durably
// after every change while rows are unsaved, removed at a clean end. A run holds a lock on its
// own copy for as long as it lives, so two programs at once never write or offer each other's;
// a copy whose lock nobody holds was left by a run that did not end cleanly (killed, crashed,
// logged out) and is offered at the next start.
class TLogRecovery {
public:
    // Uses the folder only when it is a real folder of this user's (made when missing).
    explicit TLogRecovery(const QString& folder);
    ~TLogRecovery();
    TLogRecovery(const TLogRecovery&) = delete;
    TLogRecovery& operator=(const TLogRecovery&) = delete;

    // How keeping the copy went: NoPlace when the folder could not be used (no lock), else the
    // durable write's outcome.
    struct TSaveResult {
        bool NoPlace = false;
        TWriteResult Write;
        explicit operator bool() const { return !NoPlace && Write; }
    };
    // Keeps the copy in step with the log: written while it holds unsaved rows, else removed.
    TSaveResult Save(const TMeasurementLog& log);
    void Remove();
    QString FilePath() const { return m_file; }
    // The system calls the copy is written with; tests make them fail (a full disk).
    TFileCalls Calls = SystemFileCalls();
    QString Folder() const { return m_folder; }
    bool HasPlace() const { return m_lockFd >= 0; } // a folder of ours, locked: a copy can be written

    // A copy left by an earlier run, held by this object until it is discarded or released.
    struct TLeftCopy {
        QString Path;
        TSavedLogReading Reading; // Error set: damaged or foreign
        int LockFd = -1;
    };
    // The copies whose runs ended without a clean end, newest first.
    std::vector<TLeftCopy> TakeLeftCopies();
    void Discard(TLeftCopy& copy);  // removes it for good
    QString SetAside(TLeftCopy& copy); // renames it out of the way; returns the new name
    void Release(TLeftCopy& copy);  // leaves it for a later start

private:
    void RemoveLeftTemporaries(); // half-written copies of runs killed while writing
    void RemoveLeftLocks();       // of ended runs that left no copy
    QString m_folder;
    QString m_file;
    QString m_lockFile;
    int m_lockFd = -1;
};

// The folder for the copies: in the user's data folder for this program.
QString DefaultRecoveryFolder();
