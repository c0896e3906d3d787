// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log/log_file_dialogs.h"
#include "ui/reports_exports/spreadsheet_export.h"
#include "ui/shared/texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardPaths>


// Asks the user for the paths to save, open and export a log, and for the name of the group that
// measured. Each path function sets up a QFileDialog that starts in DocumentsFolder() and hands it
// to ChosenFile, which blocks until the user answers; only a path goes back, no file is read or
// written here. Cancelling gives an empty path, or nullopt for the group. kLogFileSuffix ties
// together the filter, the default suffix and the suggested name of a saved log.
QString DocumentsFolder()
{
    // The empty path has to be caught first: QDir takes an empty path for the current folder,
    // which would pass the exists() test.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString ChosenFile(QFileDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

QString LogFileFilter()
{
    // The pattern in brackets is what QFileDialog filters by, so a translation has to keep it,
    // with its %1.
    return Texts::tr("Zerbanik-Messprotokolle (*.%1)").arg(QLatin1String(kLogFileSuffix));
}

QString AskForLogSavePath(QWidget* parent, const QString& suggestedName)
{
    // filePath returns an absolute name unchanged, so suggestedName has to be a bare name to land
    // in the documents folder.
    QFileDialog dialog(parent, Texts::tr("Messprotokoll speichern"), QDir(DocumentsFolder()).filePath(suggestedName),
                       LogFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by Qt only to a name typed without a suffix.
    dialog.setDefaultSuffix(QLatin1String(kLogFileSuffix));
    return ChosenFile(dialog);
}

QString AskForLogOpenPath(QWidget* parent)
{
    QFileDialog dialog(parent, Texts::tr("Messprotokoll öffnen"), DocumentsFolder(),
                       LogFileFilter() + QStringLiteral(";;") + Texts::tr("Alle Dateien (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenFile(dialog);
}

QString AskForExportPath(QWidget* parent, const QString& title, const QString& suggested)
{
    // Kept in a variable because the handler below recognises the chosen type by comparing with
    // this very text.
    const QString csv = Texts::tr("CSV-Dateien (*.csv)");
    QFileDialog dialog(parent, title, QDir(DocumentsFolder()).filePath(suggested), csv + QStringLiteral(";;") + SpreadsheetFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, csv](const QString& filter) {
        const QString suffix = filter == csv ? QStringLiteral("csv") : QStringLiteral("xlsx");
        dialog.setDefaultSuffix(suffix);
        // The name typed so far takes the chosen type's suffix (the name decides what is written).
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            // Only the last suffix is exchanged: "Gruppe.3.csv" loses 3 of its 12 characters and
            // becomes "Gruppe.3.xlsx". A name that ends in neither type, such as "Versuch 1.5",
            // stays as typed.
            const QString typed = name->text();
            const QFileInfo info(typed);
            if (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0 || IsSpreadsheetPath(typed))
                name->setText(typed.left(typed.size() - info.suffix().size()) + suffix);
        }
    });
    return ChosenFile(dialog);
}

std::optional<QString> AskForGroup(QWidget* parent, const QString& suggested)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(Texts::tr("Gruppe"));
    dialog.setLabelText(Texts::tr("Wer hat gemessen? Der Name der Gruppe steht im gespeicherten Protokoll."));
    dialog.setTextValue(suggested);
    dialog.setObjectName(QStringLiteral("GroupQuestion"));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setAccessibleName(Texts::tr("Name der Gruppe"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // May be empty: accepting without a name is an answer, unlike nullopt.
    return dialog.textValue();
}

QString SuggestedLogFileName(const QString& group, const QString& suffix)
{
    QString name = Texts::tr("Messprotokoll");
    if (!group.isEmpty())
        name += QLatin1Char(' ') + group;
    // Characters that no file name or no usual file system takes become a dash.
    for (QChar& c : name) {
        // One character for one: group "3/b" gives "Messprotokoll 3-b". The suffix is appended
        // after this loop and is not changed by it.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }
    return name + QLatin1Char('.') + suffix;
}
