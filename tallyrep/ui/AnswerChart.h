#pragma once
// The answers per day of the listed range, one line per kind of answer.
#include "tallyrep/report/AnswersPerDay.h"

#include <QChartView>

namespace movara::tallyrep {

class ActionTexts;

class AnswerChart final : public QChartView {
    Q_OBJECT
public:
    explicit AnswerChart(const ActionTexts& texts, QWidget* parent = nullptr);

    // Draws the days afresh; no days leave an empty chart.
    void showDays(const std::vector<DayAnswers>& days);

private:
    const ActionTexts& texts_;
};

}  // namespace movara::tallyrep
