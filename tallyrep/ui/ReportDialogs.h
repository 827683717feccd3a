#pragma once
// The modal questions and messages of the report windows, behind one interface so that
// tests answer them ahead of time and a modal exec() never blocks a test.
#include "tallyrep/report/ReportRange.h"

#include <QString>
#include <optional>

class QWidget;

namespace movara::platform {
class Clock;
}

namespace movara {
class LangTable;
}

namespace movara::tallyrep {

class ReportDialogs {
public:
    enum class FileMode { Open, Save };

    virtual ~ReportDialogs() = default;
    // The chosen file, or empty text after Cancel. The filter is in the language file's
    // form ("Name (*.x)|*.x|…").
    virtual QString askFileName(QWidget* parent, FileMode mode, const QString& folder, const QString& filter) = 0;
    // The range chosen in the date-range window (From -1 for All Dates, 0 after Cancel).
    virtual ReportRange askRange(QWidget* parent) = 0;
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real dialogs: Qt's file dialogs, frmHistory and message boxes.
class SystemReportDialogs final : public ReportDialogs {
public:
    SystemReportDialogs(const LangTable& language, const platform::Clock& clock);
    QString askFileName(QWidget* parent, FileMode mode, const QString& folder, const QString& filter) override;
    ReportRange askRange(QWidget* parent) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    void warn(QWidget* parent, const QString& title, const QString& text) override;

private:
    const LangTable& language_;
    const platform::Clock& clock_;
};

// "Tracker files (*.stt)|*.stt|All files (*.*)|*.*" as Qt's filter list; every pattern
// matches in either letter case, and "*.*" matches names without a dot too.
QString QtFileFilter(const QString& languageFilter);

}  // namespace movara::tallyrep
