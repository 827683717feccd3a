#pragma once
// The comma-delimited export. The file is the same on every machine: dates mm-dd-yyyy,
// times hh:mm:ss on the 24-hour clock, CR LF after every line, no header line. A field
// holding a comma, a double quote or a line break is quoted (RFC 4180); every other
// field is written as it stands.
#include "common/TrackerRecord.h"
#include "tallyrep/report/ActionTexts.h"
#include "tallyrep/report/ReportRange.h"

#include <QString>
#include <string>

namespace movara::tallyrep {

// Appends each record's line: date, time, code, action text, user, machine.
class ExportLineWriter {
public:
    explicit ExportLineWriter(const ActionTexts& texts) : texts_(texts) {}
    void append(std::string& out, const TrackerRecord& record);

private:
    const ActionTexts& texts_;
    // The date text of the previous record: a day's records follow each other.
    int32_t lastDay_ = 0;
    std::string lastDate_;
};

enum class ExportStatus { Exported, CannotOpenTracker, CannotWriteTarget };

struct ExportResult {
    ExportStatus status = ExportStatus::CannotOpenTracker;
    qint64 lines = 0;
    qint64 trailingBytes = 0;  // bytes of an incomplete last record, left out
    QString error;             // why the target could not be written
};

// Writes the records the range keeps to the target. The target is replaced only when
// the whole file was written; a failure leaves an earlier file of that name as it was.
ExportResult ExportReport(const QString& trackerPath, const QString& targetPath, ReportRange range,
                          const ActionTexts& texts);

}  // namespace movara::tallyrep
