// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// The one translation context of the program's texts: Texts::tr("…") everywhere, so that a text
// used in several places is translated once. German is the source language.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Zerbanik)
};
