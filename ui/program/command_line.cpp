// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/command_line.h"
#include "ui/program/language.h"
#include "ui/shared/texts.h"

#include "ui/main_window/screen_fit.h"

#include <QCommandLineParser>

#include <cmath>

namespace {

// A function, not a constant: the text is translated once the language is chosen.
// A terminal's width: what the program prints is broken at spaces into lines of at most this many
// characters, each continued under its own start (the usage's a little further in). A bracketed
// part of the usage ("[--scale FAKTOR]") stays whole.
constexpr qsizetype kTerminalColumns = 80;

// Each line of the text is wrapped by itself, so line breaks already in it survive. An empty line
// yields one empty word and comes out as an empty line again.
QString Wrapped(const QString& text)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        qsizetype start = 0;
        while (start < paragraph.size() && paragraph[start] == QLatin1Char(' '))
            ++start;
        QStringList words;
        QString word;
        // Counts open square brackets: a space splits words only at depth 0, so "[--scale FAKTOR]"
        // is one word and "[-h | --help]" another.
        int depth = 0;
        for (const QChar c : paragraph.mid(start)) {
            depth += c == QLatin1Char('[') ? 1 : c == QLatin1Char(']') ? -1 : 0;
            if (c == QLatin1Char(' ') && depth == 0) {
                words << word;
                word.clear();
            } else {
                word += c;
            }
        }
        words << word;
        // An indented line continues under its own indentation, so an option's description set in
        // by six spaces stays at six. An unindented line continues at column 0, or at 4 if it
        // contains a bracket, as the usage does.
        const qsizetype hanging = start > 0 || !paragraph.contains(QLatin1Char('[')) ? start : 4;
        QString line = QString(start, QLatin1Char(' '));
        bool first = true;
        for (const QString& w : words) {
            // The 1 is the joining space: after 70 characters a word of 9 still fits (80), one of
            // 10 starts a new line (81). A word wider than the terminal is never cut. Without the
            // check of first, such a word at the start would leave a line of mere indentation
            // before it.
            if (!first && line.size() + 1 + w.size() > kTerminalColumns) {
                lines << line;
                line = QString(hanging, QLatin1Char(' ')) + w;
            } else {
                line += (first ? QString() : QStringLiteral(" ")) + w;
            }
            first = false;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString Usage()
{
    // The language list is filled in before wrapping, so that the line widths are counted with the
    // real text and not with the place marker.
    return Wrapped(Texts::tr("Aufruf: zerbanik [-h | --help] [-v | --version] [--scale FAKTOR] [--language %1] [--teacher] [Qt-Optionen] [PROTOKOLL]")
                       .arg(AvailableLanguages().join(QLatin1Char('|'))));
}

// The options QGuiApplication takes for itself (Qt's documentation of QGuiApplication and
// QApplication); the parser accepts them unseen so that they reach the application object.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "display", "geometry", "style", "stylesheet", "session", "name", "title", "visual",
    "ncols", "cmap", "fn", "font", "bg", "background", "fg", "foreground", "btn", "button", "im",
    "inputstyle", "qmljsdebugger"};
// These take no value. Listed among the options above, "-reverse" would swallow the argument after
// it, for instance the name of the log to open.
const char* const kQtSwitches[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// An unknown option as the user wrote it ("-xyz", "--xyz", "--xyz=1" named without its value).
QString AsWritten(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        for (const char* dashes : {"--", "-"}) {
            // The parser reports an unknown name without its dashes, so they are recovered by
            // comparing the arguments: for the name "xyz", "-xyz=1" gives back "-xyz". If no
            // argument matches, the line after the loop builds the usual form, one dash for a
            // single letter and two for a word.
            if (option == QLatin1String(dashes) + name)
                return option;
        }
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

// The rows of the help text, in the order they are printed. They are built anew on each call
// because the texts depend on the language. The parser does not read this list: an option added
// here must also be declared in ParseCommandLine and named in Usage.
std::vector<TOptionHelp> ProgramOptions()
{
    return {
        {QStringLiteral("-h, --help"), QString(), Texts::tr("Zeigt diese Hilfe und endet.")},
        {QStringLiteral("-v, --version"), QString(), Texts::tr("Zeigt die Versionsnummer und endet.")},
        {QStringLiteral("--scale"), Texts::tr("FAKTOR"),
         //: %1 and %2: the smallest and the largest factor (1 and 4).
         Texts::tr("Vergrößert das ganze Fenster um FAKTOR (%1 bis %2, etwa 1.5). Ohne die Option passt sich "
                        "das Fenster dem Bildschirm an und lässt Platz für Protokoll und Werkzeuge.")
             .arg(1)
             .arg(kLargestScale)},
        {QStringLiteral("--language"), AvailableLanguages().join(QLatin1Char('|')),
         Texts::tr("Die Sprache der Texte: Deutsch (de), Englisch (en) oder eine andere, deren Übersetzung "
                   "vorhanden ist. Ohne die Option folgt sie dem Desktop: die erste Sprache des Desktops, die es "
                   "gibt, sonst Englisch (auch für die C-Einstellung). Was einer Übersetzung fehlt, steht "
                   "englisch da.")},
        {QStringLiteral("--teacher"), QString(),
         Texts::tr("Für die Lehrkraft: Die Klassenauswertung zeigt zu jeder Messung beim Anklicken die Ladung, die "
                   "das Tröpfchen wirklich trug, aus U, r und Drift der Messung berechnet – zum Prüfen der Gruppen. "
                   "Kein Bericht und keine Datei enthält sie.")},
    };
}

QString HelpText()
{
    QString text = Usage() + Texts::tr("\n\nZerbanik – der Öltröpfchenversuch nach der Schwebemethode, als "
                                           "Simulation für den Physikunterricht.\n\nOptionen:\n");
    // Names and value go on a line indented by two spaces, the description below it by six, which
    // Wrapped then keeps for the continuation lines. The two-argument arg() fills both places in
    // one pass, so a percent sign with a digit in the first text is not taken for a place marker.
    for (const TOptionHelp& option : ProgramOptions()) {
        const QString head = option.Names + (option.Value.isEmpty() ? QString() : QLatin1Char(' ') + option.Value);
        text += QStringLiteral("  %1\n      %2\n").arg(head, option.Description);
    }
    text += Texts::tr("\nPROTOKOLL: ein gespeichertes Messprotokoll (.zerbanik), das beim Start geöffnet wird.\n");
    text += Texts::tr("\nQt-Optionen wie -display, -platform oder -style wirken wie in jedem Qt-Programm.\n");
    // The usage has been wrapped once already. The second pass leaves it as it is, since its lines
    // fit and their indentation is kept.
    return Wrapped(text);
}

// Tells whether a style was asked for, either by a non-empty styleOverride or by an argument in
// one of Qt's spellings: "-style fusion", "--style fusion", "-style=fusion" or "--style=fusion". A
// bare "-style" as the last argument has no value and does not count.
bool StyleChosen(const QStringList& arguments, const QString& styleOverride)
{
    if (!styleOverride.isEmpty())
        return true;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break; // what follows is a file
        if (((a == QLatin1String("-style") || a == QLatin1String("--style")) && i + 1 < arguments.size()) ||
            a.startsWith(QLatin1String("-style=")) || a.startsWith(QLatin1String("--style=")))
            return true;
    }
    return false;
}

// The order of the checks decides which answer wins. Syntax errors, single-dash spellings and a
// second file are refused even beside --help. Help comes before version, and both come before the
// values of --language and --scale are judged, so "--help --scale abc" still prints the help.
TCommandLine ParseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // "-display :1" as Qt writes it
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("FAKTOR"));
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("de|en"));
    const QCommandLineOption teacher(QStringLiteral("teacher"));
    parser.addOptions({help, showVersion, scale, language, teacher});
    // Declared with a value so that the parser takes the next argument along: in "-platform
    // offscreen a.zerbanik" only the last one is left as a file.
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    TCommandLine result;
    // Works on result itself and returns a copy of it, so a language already recognised goes out
    // with the error.
    const auto fail = [&result](const QString& why) {
        result.What = TCommandLine::Action::Error;
        result.Text = Wrapped(QStringLiteral("zerbanik: %1\n%2\n").arg(why, Usage()));
        return result;
    };
    // parse() only reports failure, whereas process() would print its own message and end the
    // program.
    const bool parsed = parser.parse(arguments);
    // The language first: even the complaint about another option is made in it.
    const QString languageValue = parser.isSet(language) ? parser.value(language) : QString();
    // An unavailable language leaves result.Language empty. It is refused further down, after help
    // and version have had their turn.
    if (AvailableLanguages().contains(languageValue))
        result.Language = languageValue;
    if (!parsed) {
        if (!parser.unknownOptionNames().isEmpty())
            return fail(Texts::tr("Unbekannte Option „%1“.").arg(AsWritten(arguments, parser.unknownOptionNames().first())));
        // The one value-taking option the parser can find without its value is the last argument.
        const QString last = arguments.size() > 1 ? arguments.last() : QString();
        // With "--scale" as the last argument, mid(2) gives "scale", which is among the option's
        // names. Other options without their value, such as a final "-platform", fall through to
        // the parser's own error text.
        for (const QCommandLineOption* own : {&scale, &language})
            if (last.startsWith(QLatin1String("--")) && own->names().contains(last.mid(2)))
                //: An option such as --scale given last, without its value.
                return fail(Texts::tr("%1 braucht einen Wert.").arg(last));
        return fail(Texts::tr("Der Option fehlt ihr Wert (%1).").arg(parser.errorText()));
    }
    // Qt's options take one dash; ours two. "-teacher" read as "--teacher" would switch the true
    // charges on from a typing slip (and "-scale" is no option of Qt's either).
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        // For "-scale=2" the name is "scale", and the message quotes "-scale". The size check lets
        // the one-letter forms -h and -v pass.
        const QString name = argument.mid(1).section(u'=', 0, 0);
        if (argument.startsWith(u'-') && !argument.startsWith(QLatin1String("--")) && name.size() > 1)
            for (const QCommandLineOption* own : {&help, &showVersion, &scale, &language, &teacher})
                if (own->names().contains(name))
                    return fail(Texts::tr("Unbekannte Option „%1“.").arg(argument.section(u'=', 0, 0)));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fail(Texts::tr("Unerwartetes Argument „%1“: Zerbanik öffnet ein Messprotokoll auf einmal.").arg(files.at(1)));
    if (!files.isEmpty())
        result.File = files.first();
    result.Teacher = parser.isSet(teacher);
    if (parser.isSet(help)) {
        result.What = TCommandLine::Action::Help;
        result.Text = HelpText();
        return result;
    }
    if (parser.isSet(showVersion)) {
        result.What = TCommandLine::Action::Version;
        result.Text = QStringLiteral("zerbanik %1\n").arg(version);
        return result;
    }
    if (parser.isSet(language) && result.Language.isEmpty())
        return fail(Texts::tr("Die Sprache „%1“ gibt es nicht: %2.")
                        .arg(languageValue, AvailableLanguages().join(QStringLiteral(", "))));
    if (parser.isSet(scale)) {
        // If --scale is given more than once, the parser returns the last value.
        const QString value = parser.value(scale);
        const TScaleArgument taken = ScaleFromText(value.toStdString());
        // Each problem returns from its own case, so the assignment after the switch is reached
        // only with an accepted factor. A new Problem needs a case here, or it would get there
        // without one.
        switch (taken.Why) {
        case TScaleArgument::Problem::None:
            break;
        // The user's text is inserted last, so that a "%1" typed in it is not replaced by one of
        // the limits.
        case TScaleArgument::Problem::NotANumber:
            //: %1 and %2: the smallest and the largest factor (1 and 4); %3: what was given.
            return fail(Texts::tr("--scale erwartet eine Zahl von %1 bis %2, nicht \"%3\".").arg(1).arg(kLargestScale).arg(value));
        case TScaleArgument::Problem::BelowOne:
            return fail(Texts::tr("--scale %1: kleiner als 1 geht nicht – Qt zeichnet das Fenster dann unvollständig. "
                                  "Auf einem kleinen Bildschirm erscheinen bei 1 Rollbalken.").arg(value));
        case TScaleArgument::Problem::AboveLargest:
            return fail(Texts::tr("--scale %1: höchstens 4.").arg(value));
        }
        result.Scale = taken.Factor;
    }
    return result;
}
