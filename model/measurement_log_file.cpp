// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurement_log_file.h"
#include "model/row_numbers_seen.h"

#include "model/reading_limits.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Writes a measurement log as lines of text closed by a checksum, and reads such text back,
// refusing what does not fit. SavedLogText hashes everything it has built and appends the result;
// ReadSavedLog checks the version line, then the checksum, and only then takes the body apart with
// Word, Parse and ParseFlag. Both sides rely on GroupName: the writer normalises a name with it,
// the reader accepts a name only if it comes back unchanged. The order of a row's fields is fixed
// in both functions, so they have to change together.
constexpr std::string_view kTitle = "Zerbanik-Messprotokoll ";
constexpr int kVersion = 1;
const std::string kHeader = std::string(kTitle) + std::to_string(kVersion);

// FNV-1a over the text before the checksum line.
std::uint64_t Checksum(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Bytes are taken as unsigned: where char is signed, those above 0x7f would be sign-extended
    // and give another hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Without a precision, to_chars writes the shortest hexadecimal form that reads back as the same
// double: 0.5 becomes "1p-1", without the "0x" that from_chars would not take either.
std::string Hex(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
    return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

// Splits off the next space-separated word.
std::string_view Word(std::string_view& line)
{
    const std::size_t space = line.find(' ');
    std::string_view word = line.substr(0, space);
    // The last word leaves the line empty, which is how the reader tells that no fields follow.
    // Two spaces in a row give an empty word, which Parse refuses.
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return word;
}

template <typename Number>
bool Parse(std::string_view word, Number& value)
{
    const char* end = word.data() + word.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(word.data(), end, value, std::chars_format::hex);
    else
        result = std::from_chars(word.data(), end, value);
    // The whole word has to be used up: "12x" fails although 12 was parsed, and value may then
    // already be overwritten.
    return !word.empty() && result.ec == std::errc() && result.ptr == end;
}

bool ParseFlag(std::string_view word, bool& value)
{
    if (word != "0" && word != "1")
        return false;
    value = word == "1";
    return true;
}

} // namespace

std::string GroupName(std::string_view name)
{
    std::string kept;
    // The cast keeps UTF-8 bytes from 0x80 up: as negative chars they would count as below 0x20
    // and become spaces.
    for (char c : name)
        kept += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    const std::size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    if (kept.size() > kLongestGroupName) {
        std::size_t cut = kLongestGroupName;
        // kept[cut] is the first byte to go. If a two-byte character occupies bytes 119 and 120,
        // byte 120 is a continuation, so cut steps back to 119 and the character goes as a whole.
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character: a UTF-8 continuation byte starts none
        kept.resize(cut);
        // The cut may have left a space at the end. Trimming again makes a second pass change
        // nothing, which ReadSavedLog's comparison depends on.
        kept = kept.substr(0, kept.find_last_not_of(' ') + 1);
    }
    return kept;
}

std::string SavedLogText(const TSavedLog& log)
{
    std::string text(kHeader);
    text += "\nsaved-at " + std::to_string(log.SavedAt);
    // An empty name gets no line at all, since the reader refuses a group line without a name.
    if (const std::string group = GroupName(log.Group); !group.empty())
        text += "\ngroup " + group;
    text += "\nnext-number " + std::to_string(log.NextNumber);
    text += "\nrows " + std::to_string(log.Rows.size()) + '\n';
    for (const TMeasurement& m : log.Rows) {
        text += "row " + std::to_string(m.Number) + ' ' + Hex(m.Voltage) + ' ' + Hex(m.Radius) + ' ' + Hex(m.Drift) +
            ' ' + std::to_string(m.Droplet) + ' ' + (m.IncludeAnyway ? '1' : '0') + ' ' + (m.Kind == TReadingKind::Fall ? '1' : '0') +
            ' ' + Hex(m.VoltageStep) + ' ' + Hex(m.FallSeconds) + ' ' + std::to_string(m.FallGaps) + ' ' +
            Hex(m.FallRealSeconds) + ' ' + (m.Brownian ? '1' : '0') + ' ' + Hex(m.DriftUncertainty);
        // Only rows after X-rays say what they did, so that a log without them is written as before.
        if (m.AfterXrays != TChargeAfterXrays::NotIrradiated)
            text += m.AfterXrays == TChargeAfterXrays::Changed ? " changed" : " unchanged";
        text += '\n';
    }
    char checksum[32];
    // Padded with zeros because the reader insists on exactly 16 digits. The hash covers the text
    // up to and including the line break before "checksum".
    std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(Checksum(text)));
    return text + "checksum " + checksum + '\n';
}

TSavedLogReading ReadSavedLog(std::string_view text)
{
    TSavedLogReading reading;
    const auto fail = [&reading](const char* why, TSavedLogReading::Problem kind = TSavedLogReading::Problem::Damaged) {
        reading.Error = why;
        reading.Kind = kind;
        // Rows read before the failure are dropped, so a refused file never hands over part of a
        // log.
        reading.Log = {};
        return reading;
    };
    // The size is compared before the character after the header is looked at, so a text that is
    // just the header is not read past its end. Requiring a line break there keeps version 10 from
    // passing as version 1.
    if (text.substr(0, kHeader.size()) != kHeader || text.size() == kHeader.size() || text[kHeader.size()] != '\n') {
        // "Zerbanik-Messprotokoll 2" and on: written by a later version, whose rows this one may misread.
        int version = 0;
        std::string_view rest = text.substr(0, text.find('\n'));
        if (rest.substr(0, kTitle.size()) == kTitle && Parse(rest.substr(kTitle.size()), version) && version > kVersion)
            return fail("written by a newer version of the program", TSavedLogReading::Problem::Newer);
        return fail("not a measurement log of this program", TSavedLogReading::Problem::Foreign);
    }
    // Searched from the end, because a group's name may itself contain "checksum ".
    const std::size_t checksumAt = text.rfind("checksum ");
    if (checksumAt == std::string_view::npos || text.back() != '\n')
        return fail("the file is cut short");
    std::uint64_t stored = 0;
    // 9 is the length of "checksum ", and 10 adds the final line break. The match ends in a space
    // and the text in a line break, so the length cannot fall below zero.
    const std::string_view checksumWord = text.substr(checksumAt + 9, text.size() - checksumAt - 10);
    const auto parsed = std::from_chars(checksumWord.data(), checksumWord.data() + checksumWord.size(), stored, 16);
    if (checksumWord.size() != 16 || parsed.ec != std::errc() || parsed.ptr != checksumWord.data() + 16 ||
        stored != Checksum(text.substr(0, checksumAt)))
        return fail("the checksum does not match: the file is damaged or cut short");

    std::string_view body = text.substr(kHeader.size() + 1, checksumAt - kHeader.size() - 1);
    std::size_t declaredRows = 0;
    bool haveRows = false, haveNext = false, haveTime = false;
    TRowNumbersSeen numbers;
    while (!body.empty()) {
        const std::size_t newline = body.find('\n');
        if (newline == std::string_view::npos)
            return fail("a line is cut short");
        std::string_view line = body.substr(0, newline);
        // The line is taken off the body before it is parsed, so each branch below only has to use
        // up its own line.
        body.remove_prefix(newline + 1);
        const std::string_view key = Word(line);
        if (key == "saved-at") {
            haveTime = Parse(Word(line), reading.Log.SavedAt);
        } else if (key == "group" && reading.Log.Group.empty()) {
            // The rest of the line is taken whole, not by Word, since a name may contain spaces. A
            // second group line fails the condition above and ends as an unknown line.
            reading.Log.Group = std::string(line);
            if (line.empty() || GroupName(line) != line)
                return fail("the group's name cannot be read");
            line = {};
        } else if (key == "next-number") {
            // One more than kHighestRowNumber is allowed: it is what follows once the highest
            // number has been given out.
            haveNext = Parse(Word(line), reading.Log.NextNumber) && reading.Log.NextNumber >= 1 &&
                       reading.Log.NextNumber <= kHighestRowNumber + 1;
        } else if (key == "rows") {
            haveRows = Parse(Word(line), declaredRows) && declaredRows <= std::size_t{kHighestRowNumber};
        } else if (key == "row") {
            TMeasurement m;
            bool fromFall = false; // the file's flag for the kind: 1 for a fall row
            // The conditions run from left to right and each Word call takes the next field, so
            // their order is the file's order of fields. A row may end after 7, 10 or 13 fields;
            // those left out keep TMeasurement's defaults.
            if (!Parse(Word(line), m.Number) || !Parse(Word(line), m.Voltage) || !Parse(Word(line), m.Radius) ||
                !Parse(Word(line), m.Drift) || !Parse(Word(line), m.Droplet) || !ParseFlag(Word(line), m.IncludeAnyway) ||
                !ParseFlag(Word(line), fromFall))
                return fail("a row cannot be read");
            m.Kind = fromFall ? TReadingKind::Fall : TReadingKind::Click;
            // Rows of earlier versions end here; since then the voltage step and the fall follow.
            if (!line.empty() && (!Parse(Word(line), m.VoltageStep) || !Parse(Word(line), m.FallSeconds) ||
                                  !Parse(Word(line), m.FallGaps)))
                return fail("a row cannot be read");
            // Then the fall's real time, Brownian motion and the drift's own uncertainty.
            if (!line.empty() && (!Parse(Word(line), m.FallRealSeconds) || !ParseFlag(Word(line), m.Brownian) ||
                                  !Parse(Word(line), m.DriftUncertainty)))
                return fail("a row cannot be read");
            // Then, after X-rays only, whether they changed the droplet's charge.
            if (!line.empty()) {
                const std::string_view xrays = Word(line);
                if (xrays != "changed" && xrays != "unchanged")
                    return fail("a row cannot be read");
                m.AfterXrays = xrays == "changed" ? TChargeAfterXrays::Changed : TChargeAfterXrays::Unchanged;
            }
            // Add stands last, so that it is only given numbers already known to lie within 1 to
            // kHighestRowNumber.
            if (m.Number < 1 || m.Number > kHighestRowNumber || !IsPlausibleReading(m) || !numbers.Add(m.Number))
                return fail("a row holds impossible values");
            reading.Log.Rows.push_back(m);
            if (reading.Log.Rows.size() > std::size_t{kHighestRowNumber})
                return fail("too many rows");
        } else {
            return fail("an unknown line");
        }
        // Each branch has taken the words it knows, so anything left over means a line this format
        // does not have.
        if (!line.empty())
            return fail("a line holds more than it should");
    }
    // Checked after the loop, so the head's lines may stand in any order, even after the rows.
    if (!haveTime || !haveNext || !haveRows)
        return fail("a line of the head is missing or wrong");
    if (declaredRows != reading.Log.Rows.size())
        return fail("the number of rows does not match");
    // With rows 1, 2 and 5 the next number has to be at least 6, or a new row would share its
    // number with an old one.
    if (numbers.Highest() >= reading.Log.NextNumber)
        return fail("the next row number is taken");
    return reading;
}
