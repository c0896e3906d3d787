// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the recovery folder needs of the system: a folder only its user can enter, and lock files
// that say a run is still using its copy.

// Makes the folder (and its parents) and keeps it to its owner. Only a real folder of this user's
// is used: a symbolic link or a file in its place is neither followed nor changed.
bool PrepareOwnFolder(const QString& folder);

// Opens (creating) a lock file and takes its lock without waiting; -1 when another run holds it
// (or a link stands in its place). The lock holds until ReleaseLock or the end of the process, and
// it is the lock on the file of that name: one that another start removed before it was locked is
// made again.
int TakeLock(const QString& path);
// Tests only: called between a lock file's opening and its lock, where another start may remove it.
extern void (*BetweenOpenAndLock)(const QString& path);
void ReleaseLock(int lock);

// Renames the entry itself, whatever it is (a link is moved, not what it points to).
bool RenameEntry(const QString& from, const QString& to);
