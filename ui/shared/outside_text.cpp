// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/outside_text.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace {

// Prepares outside text for display: line breaks and control characters become spaces, text with
// direction marks is wrapped in an isolate, and labels, message boxes and tool tips are kept from
// reading it as markup. OutsidePath goes through OutsideText, and WarnPlainly goes through
// ShowPlainly before the box opens.
bool SetsDirection(char16_t c)
{
    return c == u'\u200E' || c == u'\u200F' || c == u'\u061C' || (c >= u'\u202A' && c <= u'\u202E')
        || (c >= u'\u2066' && c <= u'\u2069');
}

bool BreaksTheLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString OutsideText(const QString& text)
{
    QString shown = text;
    bool direction = false;
    for (QChar& c : shown) {
        if (BreaksTheLine(c))
            c = u' ';
        // Once set, the flag stays set, so one mark anywhere wraps the whole text.
        direction = direction || SetsDirection(c.unicode());
    }
    if (!direction)
        return shown;
    // First strong isolate … pop directional isolate: whatever the marks inside open ends here.
    return QChar(0x2068) + shown + QChar(0x2069);
}

QString OutsidePath(const QString& path)
{
    return OutsideText(QDir::toNativeSeparators(path));
}

void ShowPlainly(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

void ShowPlainly(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    // Finds only the labels that exist now; one created later would keep its own format.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

QString PlainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void WarnPlainly(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    ShowPlainly(box);
    box.exec();
}
