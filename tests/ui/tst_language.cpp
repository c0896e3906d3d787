// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German and in English: the language the desktop asks for, the translation of
// every window, and every text within its widget in both languages.
#include "form_fixture.h"
#include "model/droplet_table.h"
#include "ui/main_window/info_panel.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/program/language.h"
#include "ui/log/measurement_log_window.h"
#include "ui/shared/texts.h"
#include "ui/tools/tools_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Every text of these windows that is wider or taller than its widget, one line each.
QStringList TextsThatDoNotFit(const QList<QWidget*>& windows)
{
    // The list starts empty and stays empty if everything fits. Callers append the results of
    // several windows and states and judge them together at the end.
    QStringList problems;
    for (QWidget* window : windows)
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Visibility is asked relative to the window, so the window need not be on the screen
            // itself. Widgets on hidden pages are passed over, which is why a caller has to bring
            // up each page and measure again.
            if (!w->isVisibleTo(window))
                continue;
            const QString where = window->windowTitle() + QStringLiteral(": ");
            // The first cast that succeeds picks the rule for the widget. QAbstractButton covers
            // push buttons, radio buttons and check boxes alike; a widget that matches no cast is
            // not measured.
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                    problems << where + QStringLiteral("button \"%1\" %2 < %3").arg(button->text()).arg(button->width()).arg(button->sizeHint().width());
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                // A label without text, or one that shows a picture, has no text to cut off.
                if (label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                // A wrapping label has a given width and needs enough height for it, so its height
                // decides. One that does not wrap is judged by its width below, and the height
                // worked out here only goes into the message.
                const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
                if (label->wordWrap() ? needed > label->height()
                                      : label->width() < label->minimumSizeHint().width())
                    problems << where + QStringLiteral("label \"%1\" %2×%3, needs %4").arg(label->text().left(60))
                                            .arg(label->width()).arg(label->height()).arg(needed);
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                // The title must leave 16 pixels over: a title 100 pixels wide needs a group at
                // least 116 wide.
                if (group->width() < group->fontMetrics().horizontalAdvance(group->title()) + 16)
                    problems << where + QStringLiteral("group \"%1\"").arg(group->title());
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabRect(i).width() < tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                        problems << where + QStringLiteral("tab \"%1\"").arg(tabs->tabText(i));
            } else if (auto* table = qobject_cast<QTableView*>(w)) {
                // Only the headers are measured, against the width the header view itself asks
                // for; the text in the cells is not looked at.
                for (int c = 0; c < table->model()->columnCount(); ++c)
                    if (table->columnWidth(c) < table->horizontalHeader()->sectionSizeHint(c))
                        problems << where + QStringLiteral("column \"%1\"").arg(table->model()->headerData(c, Qt::Horizontal).toString());
            } else if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                // Without a horizontal scroll bar its content must fit across.
                if (scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && scroll->widget() &&
                    scroll->widget()->minimumSizeHint().width() > scroll->viewport()->width())
                    problems << where + QStringLiteral("scroll area %1 < %2").arg(scroll->viewport()->width()).arg(scroll->widget()->minimumSizeHint().width());
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                // The scroll bar's range is empty as long as the lines fit across, so a maximum
                // above 0 means that text runs out of view.
                if (memo->horizontalScrollBar()->maximum() > 0)
                    problems << where + QStringLiteral("text box \"%1\" needs scrolling").arg(memo->toPlainText().left(30));
            }
        }
    return problems;
}

} // namespace

// One fixture serves all tests and data rows, so whatever a row changes in it lasts until
// cleanup() or the next row sets it again.
class TestLanguage : public QObject {
    Q_OBJECT
private:
    FormFixture m_fixture;
    // The application does not own installed translators, so they have to live here for as long as
    // their language is in use.
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    // Valid only after m_fixture.Open(), since it dereferences the fixture's form.
    TForm1& form() { return *m_fixture.form; }
    // Called before the form is opened, so that its texts are made in the new language from the
    // start.
    void useLanguage(const QString& language)
    {
        // The old translators are taken out before the new ones are asked for, so the two
        // languages are never installed together; the assignment below then destroys them.
        for (auto& t : m_translators)
            QCoreApplication::removeTranslator(t.get());
        m_translators = InstallLanguage(language);
    }

private slots:
    void initTestCase() { PrepareApplication(); }
    // Qt Test runs this after every data row, failed ones too. languageOfTheDesktop() opens no
    // form, so Close() has to cope with that.
    void cleanup()
    {
        // The form goes first, so it does not live through the change of language.
        m_fixture.Close();
        useLanguage(QStringLiteral("de"));
    }

    // Qt Test runs the slot with the _data suffix first, then the slot of the same name once for
    // each row it added.
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void windowsInBothLanguages_data();
    void windowsInBothLanguages();
    void neverMirrored();
};

void TestLanguage::languageOfTheDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("available"); // empty: what the program has built in
    QTest::addColumn<QString>("language");
    // Stands in for a program with a third translation, to show that the choice follows the list
    // and is not fixed to German and English.
    const QStringList withFrench{"de", "en", "fr"};
    QTest::newRow("German") << QStringList{"de-DE", "de"} << QStringList{} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << QStringList{} << "de";
    QTest::newRow("C/POSIX: a kiosk's, English") << QStringList{"C"} << QStringList{} << "en";
    QTest::newRow("nothing known") << QStringList{} << QStringList{} << "en";
    QTest::newRow("English") << QStringList{"en-US", "en"} << QStringList{} << "en";
    QTest::newRow("French, not there") << QStringList{"fr-FR"} << QStringList{} << "en";
    QTest::newRow("Arabic") << QStringList{"ar-EG"} << QStringList{} << "en";
    QTest::newRow("LANGUAGE=fr:de: the first the program has") << QStringList{"fr", "de"} << QStringList{} << "de";
    QTest::newRow("French, there") << QStringList{"fr-FR", "fr"} << withFrench << "fr";
    // The territory is written with an underscore here and with a hyphen in the rows above; both
    // forms must lead to the plain language.
    QTest::newRow("Canadian French, there") << QStringList{"fr_CA"} << withFrench << "fr";
    QTest::newRow("LANGUAGE=it:fr") << QStringList{"it", "fr"} << withFrench << "fr";
}

void TestLanguage::languageOfTheDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, available);
    QFETCH(QString, language);
    // The rows with an empty list rest on exactly these two, so a further built-in language fails
    // here first.
    QCOMPARE(AvailableLanguages(), (QStringList{"de", "en"})); // built in
    // An empty column means the built-in list, so no row can stand for a program without any
    // language.
    QCOMPARE(LanguageFor(uiLanguages, available.isEmpty() ? AvailableLanguages() : available), language);
}

void TestLanguage::windowsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spray");
    QTest::addColumn<QString>("tools");
    QTest::addColumn<QString>("spoken"); // in the info page's text for a screen reader
    QTest::addColumn<QString>("csvHeader");
    QTest::addColumn<QString>("leftOutNote"); // the CSV's note on a row beyond the estimate's bounds
    // The header is only the beginning of the expected line, as it is compared with startsWith().
    QTest::newRow("de") << "de" << "Sprühen" << "Messwerkzeuge" << "q gleich vier Drittel mal pi mal rho"
                        << "Nr.;U in V;r in µm;q in 10^-19 C;q/e;Drift in µm/s;Hinweis;r aus;"
                        << "über 40 e oder unter 0,4 e: nicht in der Schätzung";
    QTest::newRow("en") << "en" << "Spray" << "Measuring tools" << "q equals four thirds times pi times rho"
                        << "No.;V / V;r / µm;q / 10^-19 C;q/e;Drift / µm s⁻¹;Note;r from;"
                        << "above 40 e or below 0.4 e: not in the estimate"; // it stayed German once
}

// Main window, info pages, the log with rows of every kind (moving, left out, a fall, a pair),
// both of its arrangements, and the tools window: translated, and every text in its widget at
// the program's fonts and scale 1.
void TestLanguage::windowsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, spray);
    QFETCH(QString, tools);
    QFETCH(QString, spoken);
    QFETCH(QString, csvHeader);
    QFETCH(QString, leftOutNote);
    useLanguage(language);
    // Set for both languages, because the fixture keeps the value from the row before.
    m_fixture.germanNumbers = language == QLatin1String("de");
    m_fixture.Open();
    QCOMPARE(QAccessible::queryAccessibleInterface(form().Button2)->text(QAccessible::Name), spray);
    const QString page = QAccessible::queryAccessibleInterface(form().Image2)->text(QAccessible::Description);
    QVERIFY2(page.contains(spoken), qPrintable(page));
    QStringList problems = TextsThatDoNotFit({&form()});
    form().Button5->click(); // Info
    // Each page is measured while it is the one shown; the others are hidden then and would be
    // skipped.
    for (QAbstractButton* page : {form().Button6, form().Button7, form().Button8}) {
        page->click();
        problems << TextsThatDoNotFit({&form()});
    }
    form().Button3->click();

    form().Button10->click();
    QCOMPARE(form().Tools()->windowTitle(), tools);
    form().Button9->click();
    TMeasurementLogWindow& log = *form().MeasurementLog();
    AddDropletAt(200, 200, 0.5e-6L, 3);
    AddDropletAt(100, 100, 0.6e-6L, 2);
    // The slider runs against the voltage: 500 is 0 V and 0 is 500 V, so 500 - 56 = 444 sets 56 V.
    form().TrackBar1->setValue(500 - 56);
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    log.AddSnapshot();
    // The droplet is charged anew to fit the next voltage: 4 charges at 42 V and 3 at 56 V both
    // give 168, so the pair's voltages stand as 4 to 3.
    Droplets[1].Charge = static_cast<double>(4 * kElementaryCharge);
    form().TrackBar1->setValue(500 - 42); // the same droplet: a pair
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    log.AddSnapshot();
    GiveDrift(2, 20e-6L); // moving
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    log.AddSnapshot();
    form().Stopwatch().Start();
    // The laboratory's clock is moved by hand, so the stopwatch gets its 2.5 s without the test
    // waiting.
    form().Lab().Clock().Advance(2.5L);
    form().Stopwatch().Stop();
    form().TrackBar1->setValue(500 - 3); // a fall row at 3 V: far above 40 e, left out
    // The drift given for the moving row is taken away again before the droplet is clicked for the
    // fall.
    GiveDrift(2, 0);
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(log.TakeFallMeasurement(1));
    // Three snapshots and one fall.
    QCOMPARE(log.Measurements().size(), std::size_t{4});
    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("log.csv"));
    // An empty string is success; otherwise the comparison prints the problem.
    QCOMPARE(ExportMeasurementsCsv(csvPath, log.Measurements(), true), QString());
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The byte order mark takes three bytes in UTF-8, so the header begins at byte 3.
    const QString exported = QString::fromUtf8(csv.readAll().mid(3));
    QVERIFY2(exported.startsWith(csvHeader), qPrintable(csvHeader)); // after the byte order mark
    QCOMPARE(QString::fromStdString(CsvTexts().LeftOut), leftOutNote);
    for (const QSize size : {QSize(1014, 420), QSize(560, 420)}) { // wide, and narrow with tabs
        log.resize(size);
        // Lets the layout settle at the new size; measured earlier, the widgets could still have
        // their old widths.
        QCoreApplication::processEvents();
        problems << TextsThatDoNotFit({&log});
    }
    // As placed beside the layout on a 1366 × 768 screen: 345 pixels wide, 383 high.
    // The question on quitting with unsaved readings: its texts, then "Abbrechen".
    QStringList question;
    // Has to be set up before the click on Ende: the click does not return while the question is
    // open, and this runs in the question's own event loop.
    After(300, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The first entry is the question's text, any further ones are its misfits. They are
            // measured here because the box is gone once the click returns.
            question << box->text() << TextsThatDoNotFit({box});
            box->escapeButton()->click();
        }
    });
    form().Ende->click();
    // Also guards first() below, which must not be called on an empty list.
    QVERIFY2(!question.isEmpty(), "no question on quitting with unsaved readings");
    QCOMPARE(question.first(), Texts::tr("Das Messprotokoll ist nicht gespeichert."));
    problems << question.mid(1);
    // Answered with the escape button, the question must not lead to a request to quit.
    QCOMPARE(m_fixture.endRequests, 0);

    form().Tools()->SetWide(false);
    form().Tools()->resize(345, 383);
    QCoreApplication::processEvents();
    problems << TextsThatDoNotFit({form().Tools()});
    // Checked once at the end, so a failure lists the misfits of all windows and sizes, one to a
    // line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// A right-to-left desktop language keeps the window as it is drawn (its radio buttons and the
// speed slider were mirrored).
void TestLanguage::neverMirrored()
{
    // Set before the language, as a right-to-left desktop would have it at the start;
    // useLanguage() has to turn it back.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    useLanguage(QStringLiteral("en"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    m_fixture.Open();
    // Widgets take their direction from the application unless given their own, so these two show
    // whether it reached the form.
    QCOMPARE(form().RadioButton1->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(form().TrackBar2->layoutDirection(), Qt::LeftToRight);
}

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
