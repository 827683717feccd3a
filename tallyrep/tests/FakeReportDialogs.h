#pragma once
// Dialog answers given ahead of time, and the messages the windows showed.
#include "tallyrep/ui/ReportDialogs.h"

#include <QStringList>
#include <deque>

namespace movara::tallyrep::testing {

class FakeReportDialogs final : public ReportDialogs {
public:
    std::deque<QString> fileNames;   // answers of askFileName; empty text is Cancel
    std::deque<ReportRange> ranges;  // answers of askRange
    QStringList informed;            // texts of the information messages
    QStringList warned;              // texts of the warnings
    QString lastFilter;

    QString askFileName(QWidget*, FileMode, const QString&, const QString& filter) override {
        lastFilter = filter;
        return take(fileNames, QString());
    }
    ReportRange askRange(QWidget*) override {
        return take(ranges, ReportRange());
    }
    void inform(QWidget*, const QString&, const QString& text) override {
        informed << text;
    }
    void warn(QWidget*, const QString&, const QString& text) override {
        warned << text;
    }

private:
    template <typename T>
    static T take(std::deque<T>& answers, T fallback) {
        if (answers.empty())
            return fallback;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace movara::tallyrep::testing
