// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The program's own options, for --help and the manual page alike.
struct TOptionHelp {
    QString Names;       // as written: "-h, --help"
    QString Value;       // the value's name, empty for a switch
    QString Description; // a sentence or two
};
std::vector<TOptionHelp> ProgramOptions(); // in the chosen language

// What the command line asks for. Qt's own options (-display, -platform, -style …) are let through
// for the application object; everything else unknown is an error.
struct TCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action What = Action::Run;
    std::optional<double> Scale; // --scale, when given and valid
    QString Language;            // --language: "de" or "en", empty when not given
    bool Teacher = false;        // --teacher: the class's results with each droplet's true charge
    QString File;                // a saved measurement log to open, empty when none is given
    QString Text;                // the help or version text, or the error (with the usage line)
};
TCommandLine ParseCommandLine(const QStringList& arguments, const QString& version);
// Whether the user chose Qt's widget style (-style, or QT_STYLE_OVERRIDE as `styleOverride`): then it
// is kept, else the program draws with Fusion, the same on every desktop.
bool StyleChosen(const QStringList& arguments, const QString& styleOverride);

// "--help": the usage line, a sentence on the program, and the options.
QString HelpText();
