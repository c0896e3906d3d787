// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/xlsx_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>

#ifndef _WIN32
#include <locale.h>
#endif

namespace {

// The library prints numbers and widths with the C library's printf, whose decimal point is the
// locale's: a Qt program on Unix has its desktop's, and on a German one the workbook said "1,04",
// which the format does not allow (spreadsheets read 1). This thread writes with the C locale's
// point while it lives. (Windows programs keep the C locale: nothing to do there.)
class TCNumbersOnThisThread {
public:
#ifndef _WIN32
    TCNumbersOnThisThread()
        : m_c(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr)))
        , m_before(m_c ? uselocale(m_c) : static_cast<locale_t>(nullptr))
    {
    }
    ~TCNumbersOnThisThread()
    {
        if (m_c) {
            uselocale(m_before);
            freelocale(m_c);
        }
    }
#else
    TCNumbersOnThisThread() {} // user-provided: held for its scope, as on Unix
    ~TCNumbersOnThisThread() {}
#endif
    TCNumbersOnThisThread(const TCNumbersOnThisThread&) = delete;
    TCNumbersOnThisThread& operator=(const TCNumbersOnThisThread&) = delete;

private:
#ifndef _WIN32
    locale_t m_c;
    locale_t m_before;
#endif
};

constexpr std::size_t kMostSheetRows = 1048576; // the format's own limit
constexpr std::size_t kMostWorkbookBytes = std::size_t{1} << 31;

// A text as XML can carry it: control characters (but tab and line breaks), U+FFFE, U+FFFF, lone
// surrogates and bytes that are no UTF-8 become U+FFFD. Written as they were, one group's name made
// the whole workbook's XML invalid, and spreadsheets read no row after it.
std::string XmlText(const std::string& text)
{
    static const std::string replacement = "\xEF\xBF\xBD";
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // A well-formed sequence in its shortest form is one character, kept where XML 1.0 allows it.
        constexpr char32_t kFewest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool wellFormed = valid && code >= kFewest[length];
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
            (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (wellFormed && allowed)
            safe.append(text, i, static_cast<std::size_t>(length));
        else
            safe += replacement;
        i += wellFormed ? static_cast<std::size_t>(length) : 1; // else resynchronised at the next byte
    }
    return safe;
}

// A sheet's name as the format allows it: at most 31 characters, none of []:*?/\.
std::string SheetName(std::string name)
{
    name = XmlText(name);
    for (char& c : name)
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos)
            c = ' ';
    // Cut at a character's start, never inside a UTF-8 sequence.
    std::size_t characters = 0, at = 0;
    for (; at < name.size(); ++at)
        if ((static_cast<unsigned char>(name[at]) & 0xC0) != 0x80 && ++characters > LXW_SHEETNAME_MAX)
            break;
    name.resize(at);
    return name.empty() ? std::string("-") : name;
}

bool WriteSheets(lxw_workbook* book, const std::vector<TSheet>& sheets)
{
    lxw_format* titleFormat = workbook_add_format(book);
    format_set_bold(titleFormat);
    std::map<int, lxw_format*> numberFormats; // by decimals
    const auto numberFormat = [&](int decimals) {
        lxw_format*& format = numberFormats[decimals];
        if (!format) {
            format = workbook_add_format(book);
            format_set_num_format(format, decimals > 0 ? ("0." + std::string(static_cast<std::size_t>(decimals), '0')).c_str() : "0");
        }
        return format;
    };
    for (const TSheet& sheet : sheets) {
        lxw_worksheet* page = workbook_add_worksheet(book, SheetName(sheet.Name).c_str());
        if (!page)
            return false;
        std::vector<std::size_t> widths;
        for (std::size_t r = 0; r < sheet.Rows.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r);
            const std::vector<TTableCell>& cells = sheet.Rows[r];
            widths.resize(std::max(widths.size(), cells.size()), 8);
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const auto column = static_cast<lxw_col_t>(c);
                const TTableCell& cell = cells[c];
                lxw_error error = LXW_NO_ERROR;
                if (cell.Number)
                    error = worksheet_write_number(page, row, column, cell.Number->Value, numberFormat(cell.Number->Decimals));
                else if (!cell.Words.empty())
                    error = worksheet_write_string(page, row, column, XmlText(cell.Words).c_str(), r == 0 ? titleFormat : nullptr);
                if (error != LXW_NO_ERROR)
                    return false;
                if (r < 200) // the first rows decide the column's width, as the table's do
                    widths[c] = std::max(widths[c], std::min<std::size_t>(cell.Words.size() + 2, 60));
            }
        }
        for (std::size_t c = 0; c < widths.size(); ++c)
            worksheet_set_column(page, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), static_cast<double>(widths[c]), nullptr);
        worksheet_freeze_panes(page, 1, 0);
    }
    return true;
}

} // namespace

TWriteResult WriteXlsxFile(const std::string& path, const std::vector<TSheet>& sheets, const TFileCalls& calls)
{
    for (const TSheet& sheet : sheets)
        if (sheet.Rows.size() > kMostSheetRows)
            return {TWriteResult::Outcome::Failed, EFBIG};
    // The library writes to a file it names: it works in a folder of our own, and the finished
    // workbook goes to the target as every file does. The folder goes with everything in it at the end.
    const QTemporaryDir workFolder(QDir::tempPath() + QStringLiteral("/zerbanik-xlsx-XXXXXX"));
    const std::string workPath = workFolder.isValid() ? QFile::encodeName(workFolder.path()).toStdString() : std::string();
    if (workPath.empty())
        return {TWriteResult::Outcome::Failed, errno ? errno : EIO};
    const std::string file = workPath + "/workbook.xlsx";
    lxw_workbook_options options{};
    options.constant_memory = 1; // rows go to the work folder as they come, not all into memory
    std::string folder = workPath;
    options.tmpdir = folder.data();
    bool written = false;
    lxw_error closed = LXW_NO_ERROR;
    {
        const TCNumbersOnThisThread numbers;
        lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
        if (!book)
            return {TWriteResult::Outcome::Failed, errno ? errno : EIO};
        written = WriteSheets(book, sheets);
        closed = workbook_close(book); // frees the workbook in every case
    }
    if (!written || closed != LXW_NO_ERROR)
        return {TWriteResult::Outcome::Failed, closed == LXW_ERROR_CREATING_TMPFILE ? ENOSPC : EIO};
    TReadResult bytes = ReadRegularFile(file, kMostWorkbookBytes);
    if (!bytes)
        return {TWriteResult::Outcome::Failed, bytes.Error ? bytes.Error : EFBIG};
    return WriteFileDurably(path, bytes.Bytes, calls);
}
