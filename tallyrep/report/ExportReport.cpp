/*
 * Turns tracker records into the comma-delimited export. ExportReport opens the tracker, refuses a
 * target that is the tracker itself, and writes through a QSaveFile while ScanTracker feeds each
 * kept record to an ExportLineWriter. Lines gather in a string that is flushed about every
 * megabyte, and the target is committed only when every write was complete.
 */
#include "tallyrep/report/ExportReport.h"

#include "common/TextHelpers.h"
#include "common/TrackerReader.h"
#include "common/UtilityLibrary.h"
#include "tallyrep/report/TrackerScan.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <string_view>

namespace movara::tallyrep {

namespace {

// Only the last two digits are written: 7 gives "07" and 123 gives "23".
void appendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

void appendNumber(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// mm-dd-yyyy; empty for a day number that is no date.
void appendDate(std::string& out, int32_t dayNumber) {
    const QDate date = DateOfDayNumber(dayNumber);
    if (!date.isValid())
        return;
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    appendTwoDigits(out, month);
    out.push_back('-');
    appendTwoDigits(out, day);
    out.push_back('-');
    // The year always takes four digits: 2026 gives "2026" and 987 gives "0987".
    for (int divisor = 1000; divisor > 0; divisor /= 10)
        out.push_back(static_cast<char>('0' + year / divisor % 10));
}

// hh:mm:ss on the 24-hour clock, a time number outside the day held to its ends.
void appendTime(std::string& out, int32_t seconds) {
    // For example, 3725 gives 01:02:05, -5 gives 00:00:00 and 90000 gives 23:59:59.
    const int32_t s = std::clamp<int32_t>(seconds, 0, 86399);
    appendTwoDigits(out, s / 3600);
    out.push_back(':');
    appendTwoDigits(out, s / 60 % 60);
    out.push_back(':');
    appendTwoDigits(out, s % 60);
}

void appendField(std::string& out, std::string_view field) {
    // A quoted field doubles each inner quote, so Smith, Ann becomes "Smith, Ann" and a"b becomes
    // "a""b".
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace

void ExportLineWriter::append(std::string& out, const TrackerRecord& record) {
    // The date text is rebuilt only when the day changes. A day of 0 is recomputed every time
    // rather than matched against the empty starting cache.
    if (record.DayNumber != lastDay_ || lastDay_ == 0) {
        lastDay_ = record.DayNumber;
        lastDate_.clear();
        appendDate(lastDate_, record.DayNumber);
    }
    out.append(lastDate_);
    out.push_back(',');
    appendTime(out, record.TimeNumber);
    out.push_back(',');
    appendNumber(out, record.Action);
    out.push_back(',');
    appendField(out, texts_.utf8Of(record.Action));
    out.push_back(',');
    appendField(out, TrimmedBlanks(std::string_view(record.UserName.data(), record.UserName.size())));
    out.push_back(',');
    appendField(out, TrimmedBlanks(std::string_view(record.MachineName.data(), record.MachineName.size())));
    out.append("\r\n");
}

ExportResult ExportReport(const QString& trackerPath, const QString& targetPath, ReportRange range,
                          const ActionTexts& texts) {
    ExportResult result;
    TrackerReader reader(trackerPath);
    if (!reader.isOpen())
        return result;

    // From here on, every early return reports the target as the failure, since the tracker is
    // known to be open.
    result.status = ExportStatus::CannotWriteTarget;
    // Replacing the tracker with its own export would lose every record.
    const QString trackerFile = QFileInfo(trackerPath).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a new target never matches.
    // Two spellings of the same existing file do match.
    if (!trackerFile.isEmpty() && QFileInfo(targetPath).canonicalFilePath() == trackerFile) {
        result.error = QStringLiteral("it is the tracker file itself");
        return result;
    }
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly)) {
        result.error = target.errorString();
        return result;
    }
    constexpr std::size_t kFlushBytes = 1 << 20;
    std::string pending;
    pending.reserve(kFlushBytes + 1024);
    bool written = true;
    const auto flush = [&] {
        // Once a write falls short, written stays false and the && skips every later write.
        written = written && target.write(pending.data(), static_cast<qint64>(pending.size())) ==
                                 static_cast<qint64>(pending.size());
        pending.clear();
    };
    ExportLineWriter lines(texts);
    result.trailingBytes = ScanTracker(reader, range, [&](const TrackerRecord& record) {
        lines.append(pending, record);
        ++result.lines;
        if (pending.size() >= kFlushBytes)
            flush();
    });
    flush();
    // When a write failed, commit is not called and QSaveFile discards its temporary file, which
    // leaves any earlier file of that name untouched.
    if (!written || !target.commit()) {
        result.error = target.errorString();
        return result;
    }
    result.status = ExportStatus::Exported;
    return result;
}

}  // namespace movara::tallyrep
