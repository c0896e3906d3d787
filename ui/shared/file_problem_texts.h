// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/durable_file.h"
#include "storage/log_file.h"
#include "storage/log_recovery.h"

#include <QString>

// What went wrong writing the file at `path`, in the program's language, naming the file and the
// system's reason; empty when it was written.
QString WriteProblemText(const QString& path, const TWriteResult& result);

// What went wrong keeping the log's recovery copy in `folder`; empty when it is kept.
QString RecoveryProblemText(const TLogRecovery::TSaveResult& result, const QString& folder);

// Why the file at `path` could not be opened as a measurement log; empty when it was.
QString OpenProblemText(const QString& path, const TLogFileReading& reading);
// Why the file at `path` is no group's log for the class's results (a saved log or a log's CSV
// export); empty when it is one.
QString GroupFileProblemText(const QString& path, const TGroupFileReading& reading);
