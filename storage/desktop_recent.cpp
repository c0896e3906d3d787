// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/desktop_recent.h"

#include <QDateTime>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// Renews one file's entry in a recent-files list by streaming the XML from a reader to a writer.
// Tokens pass through one by one, except that the matching bookmark is taken apart and written
// anew, or a new one is put before the root's end tag. The result is built in memory, and an empty
// string stands for failure. The file is written only after the whole list has been parsed without
// error.
constexpr std::size_t kMostListBytes = 16 * 1024 * 1024; // far beyond what a desktop keeps
const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// The fraction is fixed because the input has whole seconds: 86400 gives
// 1970-01-02T00:00:00.000000Z.
QString Stamp(long long seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
        QStringLiteral(".000000Z");
}

// Our entry for the file: its times, type and the program (with how often it was used, counted on
// from `count`), beside the other programs that used it.
void WriteBookmark(QXmlStreamWriter& out, const TRecentUse& use, const QString& added, int count,
                   const std::vector<QXmlStreamAttributes>& others)
{
    const QString now = Stamp(use.Now);
    out.writeStartElement(QStringLiteral("bookmark"));
    out.writeAttribute(QStringLiteral("href"), QString::fromStdString(use.Uri));
    // An empty `added` means the file is new to the list, so it counts as added now.
    out.writeAttribute(QStringLiteral("added"), added.isEmpty() ? now : added);
    out.writeAttribute(QStringLiteral("modified"), now);
    out.writeAttribute(QStringLiteral("visited"), now);
    out.writeStartElement(QStringLiteral("info"));
    out.writeStartElement(QStringLiteral("metadata"));
    out.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    // The writer puts attributes on the element begun last, so the type has to follow at once,
    // before another element starts.
    out.writeEmptyElement(kMimeNs, QStringLiteral("mime-type"));
    out.writeAttribute(QStringLiteral("type"), QString::fromStdString(use.MimeType));
    out.writeStartElement(kBookmarkNs, QStringLiteral("applications"));
    for (const QXmlStreamAttributes& other : others) {
        out.writeEmptyElement(kBookmarkNs, QStringLiteral("application"));
        out.writeAttributes(other);
    }
    out.writeEmptyElement(kBookmarkNs, QStringLiteral("application"));
    out.writeAttribute(QStringLiteral("name"), QString::fromStdString(use.Application));
    out.writeAttribute(QStringLiteral("exec"), QString::fromStdString(use.Exec));
    out.writeAttribute(QStringLiteral("modified"), now);
    // `count` is the number of earlier uses: 0 for a new entry writes 1, and 4 writes 5.
    out.writeAttribute(QStringLiteral("count"), QString::number(count + 1));
    out.writeEndElement(); // applications
    out.writeEndElement(); // metadata
    out.writeEndElement(); // info
    out.writeEndElement(); // bookmark
}

} // namespace

std::string WithRecentUse(const std::string& xbel, const TRecentUse& use)
{
    QByteArray text;
    QXmlStreamWriter out(&text);
    out.setAutoFormatting(true);
    // Declared before the root is started, so that the elements in these two namespaces are
    // written with these prefixes, whatever prefixes the old list used.
    out.writeNamespace(kBookmarkNs, QStringLiteral("bookmark"));
    out.writeNamespace(kMimeNs, QStringLiteral("mime"));
    const QString uri = QString::fromStdString(use.Uri);
    // No text means no list yet: a complete document with this one entry is made.
    if (xbel.empty()) {
        out.writeStartDocument();
        out.writeStartElement(QStringLiteral("xbel"));
        out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        WriteBookmark(out, use, QString(), 0, {});
        out.writeEndElement();
        out.writeEndDocument();
        return text.toStdString();
    }
    QXmlStreamReader in(QByteArray::fromStdString(xbel));
    bool root = false, written = false;
    while (!in.atEnd()) {
        in.readNext();
        if (in.tokenType() == QXmlStreamReader::StartElement && in.qualifiedName() == QLatin1String("xbel") && !root) {
            root = true;
            // The reader reports namespace declarations apart from the attributes, so they are
            // copied separately. The two declared above are left out, as a second declaration of
            // the same prefix would make the root malformed.
            for (const QXmlStreamNamespaceDeclaration& declared : in.namespaceDeclarations())
                if (declared.namespaceUri() != kBookmarkNs && declared.namespaceUri() != kMimeNs)
                    out.writeNamespace(declared.namespaceUri().toString(), declared.prefix().toString());
            out.writeStartElement(QStringLiteral("xbel"));
            out.writeAttributes(in.attributes());
            continue;
        }
        if (in.tokenType() == QXmlStreamReader::StartElement && in.name() == QLatin1String("bookmark") &&
            in.attributes().value(QLatin1String("href")) == uri) {
            // Ours to renew: its first time and the other programs stay, ours is counted on.
            const QString added = in.attributes().value(QLatin1String("added")).toString();
            std::vector<QXmlStreamAttributes> others;
            int count = 0;
            // Reads up to the bookmark's own end tag without copying. Its start tag is already
            // read, so depth starts at 1; info, metadata, applications and application take it to
            // 5, and the end tags bring it back to 0. An end of input in between also stops the
            // loop, and the error check at the end then rejects the list.
            for (int depth = 1; depth > 0 && !in.atEnd();) {
                in.readNext();
                if (in.isStartElement()) {
                    ++depth;
                    // The name is compared without its prefix. A missing or unreadable count
                    // becomes 0, so the renewed entry starts again at 1.
                    if (in.name() == QLatin1String("application")) {
                        if (in.attributes().value(QLatin1String("name")) == QString::fromStdString(use.Application))
                            count = in.attributes().value(QLatin1String("count")).toInt();
                        else
                            others.push_back(in.attributes());
                    }
                } else if (in.isEndElement()) {
                    --depth;
                }
            }
            // A further entry for the same file is read past but not written, so duplicates shrink
            // to the first one.
            if (!written)
                WriteBookmark(out, use, added, count, others);
            written = true;
            continue;
        }
        // No entry matched, so the new one goes in last. The end tag itself is still copied below,
        // which closes the root after it.
        if (in.tokenType() == QXmlStreamReader::EndElement && in.qualifiedName() == QLatin1String("xbel") && !written) {
            WriteBookmark(out, use, QString(), 0, {});
            written = true;
        }
        // The declaration is written afresh, not copied, since the output is UTF-8 whatever
        // encoding the old list named.
        if (in.tokenType() == QXmlStreamReader::StartDocument) {
            out.writeStartDocument();
            continue;
        }
        if (in.tokenType() == QXmlStreamReader::DTD)
            continue; // a document type the list never has
        out.writeCurrentToken(in);
    }
    // A list cut off midway may already have its entry written, but the reader reports an error,
    // so the partial text is dropped. Well-formed XML without an xbel element fails too.
    if (in.hasError() || !root || !written)
        return {};
    return text.toStdString();
}

TWriteResult AddRecentUse(const std::string& path, const TRecentUse& use)
{
    std::string xbel;
    std::error_code error;
    // The link itself is examined, not its target, so even a dangling link counts as present and
    // reaches the reader, which refuses it.
    const auto entry = std::filesystem::symlink_status(path, error);
    if (std::filesystem::exists(entry)) {
        const TReadResult read = ReadRegularFile(path, kMostListBytes);
        // A list that is too large or changed while being read carries no errno, so EINVAL stands
        // in for it.
        if (!read)
            return {TWriteResult::Outcome::Failed, read.Error ? read.Error : EINVAL};
        // An existing file of zero bytes leaves this empty and is treated like a missing one: a
        // new list is written.
        xbel = read.Bytes;
    } else if (error && error != std::errc::no_such_file_or_directory) {
        // A missing file is no failure; other errors, such as a folder that may not be searched,
        // end here before anything is written.
        return {TWriteResult::Outcome::Failed, error.value()};
    }
    const std::string renewed = WithRecentUse(xbel, use);
    // Stopping here leaves the file on disk as it was.
    if (renewed.empty())
        return {TWriteResult::Outcome::Failed, EINVAL};
    return WriteFileDurably(path, renewed);
}
