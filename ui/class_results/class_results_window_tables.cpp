// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results as the window shows them: the tables and the histogram from the class's summary, the files it cannot read.
#include "ui/class_results/class_results_window.h"

#include "ui/class_results/class_histogram.h"
#include "ui/class_results/class_tables.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/shared/outside_text.h"
#include "ui/shared/texts.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <utility>

// Fills the window's tables, histogram and labels from the files it holds. ShowGroups turns them
// into one shared summary that the window keeps in m_shown and hands to both table models, so
// rows, bars and class line come from the same numbers. It also fills `repeats`, which
// ShowProblems needs to name files that count once, so ShowGroups has to run first.
// ShowTrueCharges works on the readings table alone.
void TClassResultsWindow::ShowGroups(std::vector<TClassFiles::TRepeat>& repeats)
{
    std::vector<std::size_t> places;
    m_shown = ShownClass(m_files.Groups(&places, &repeats));
    std::vector<TGroupFile> files;
    // One entry per group, in the order of `places`, because the groups model looks its files up
    // by row number. The place stored in the entry is the index in Files(), which can differ from
    // the row: if file 1 yields no group, file 2 stands in row 1.
    for (const std::size_t place : places) {
        const TClassFiles::TFile& file = m_files.Files()[place];
        files.push_back({static_cast<int>(place), QFileInfo(file.Path).fileName(), file.Reading.FromCsv});
    }
    Groups->Show(m_shown, std::move(files));
    GroupTable->resizeColumnsToContents();
    Histogram->SetGroups(HistogramGroups(m_shown->Summary));
    Readings->Show(m_shown);
    ReadingTable->resizeColumnsToContents();
    ClassLabel->setText(ClassLine(*m_shown));
}

void TClassResultsWindow::ShowProblems(const std::vector<TClassFiles::TRepeat>& repeats)
{
    QStringList problems;
    QStringList once;
    for (const TClassFiles::TFile& file : m_files.Files()) {
        // Tested before the reading, so that a second name for a file is listed as counted once
        // and not also as unreadable.
        if (!file.SameFileAs.isEmpty())
            once << Texts::tr("„%1“ ist dieselbe Datei wie „%2“ (ein zweiter Name für sie).")
                        .arg(OutsidePath(file.Path), OutsidePath(file.SameFileAs));
        else if (!file.Reading)
            problems << GroupFileProblemText(file.Path, file.Reading);
    }
    for (const TClassFiles::TRepeat& repeat : repeats) {
        const TClassFiles::TFile& file = m_files.Files()[repeat.File];
        const TClassFiles::TFile& counted = m_files.Files()[repeat.Counted];
        once << Texts::tr("„%1“ wiederholt die Gruppe „%2“ aus „%3“.")
                    .arg(OutsidePath(file.Path), OutsideText(m_files.GroupName(counted)), OutsidePath(counted.Path));
    }
    QStringList lines;
    if (!problems.isEmpty())
        lines << Texts::tr("Nicht gelesen:\n%1").arg(problems.join(QLatin1Char('\n')));
    if (!once.isEmpty())
        lines << Texts::tr("Nur einmal gezählt:\n%1").arg(once.join(QLatin1Char('\n')));
    ProblemLabel->setText(lines.join(QLatin1Char('\n')));
    ProblemLabel->setVisible(!lines.isEmpty());
}

void TClassResultsWindow::ShowTrueCharges()
{
    Readings->ShowTrueCharges();
    // The columns just added need widths that fit their contents.
    ReadingTable->resizeColumnsToContents();
}

// The window names the groups' columns as its table has them.
static_assert(int(TClassResultsWindow::GroupNameColumn) == TClassGroupsModel::NameColumn &&
              int(TClassResultsWindow::ReadingsColumn) == TClassGroupsModel::ReadingsColumn &&
              int(TClassResultsWindow::ChargeColumn) == TClassGroupsModel::ChargeColumn &&
              int(TClassResultsWindow::AgreementColumn) == TClassGroupsModel::AgreementColumn &&
              int(TClassResultsWindow::FileColumn) == TClassGroupsModel::FileColumn &&
              int(TClassResultsWindow::GroupColumnCount) == TClassGroupsModel::ColumnCount);
