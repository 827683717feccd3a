#include "tallyrep/ui/AnswerChart.h"

#include "common/UtilityLibrary.h"
#include "tallyrep/report/ActionTexts.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

namespace movara::tallyrep {

AnswerChart::AnswerChart(const ActionTexts& texts, QWidget* parent) : QChartView(parent), texts_(texts) {
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->setMargins({2, 2, 2, 2});
}

void AnswerChart::showDays(const std::vector<DayAnswers>& days) {
    QChart* drawing = chart();
    drawing->removeAllSeries();
    // removeAllSeries deletes the series, but removeAxis only gives the axis back.
    for (QAbstractAxis* axis : drawing->axes()) {
        drawing->removeAxis(axis);
        delete axis;
    }
    if (days.empty())
        return;

    auto* dates = new QDateTimeAxis;
    // Day and month are enough under the axis; the range label names the years.
    dates->setFormat(QStringLiteral("d MMM"));
    dates->setTickCount(std::min<int>(5, static_cast<int>(days.size()) + 1));
    auto* answers = new QValueAxis;
    answers->setLabelFormat(QStringLiteral("%d"));
    drawing->addAxis(dates, Qt::AlignBottom);
    drawing->addAxis(answers, Qt::AlignLeft);

    std::vector<qint64> noons;
    noons.reserve(days.size());
    for (const DayAnswers& day : days)
        noons.push_back(QDateTime(DateOfDayNumber(day.DayNumber), QTime(12, 0)).toMSecsSinceEpoch());
    int64_t most = 0;
    for (std::size_t kind = 0; kind < kCountedAnswers.size(); ++kind) {
        auto* series = new QLineSeries;
        QString name = texts_.GetAction(kCountedAnswers[kind].code);
        series->setName(name.isEmpty() ? QString::fromLatin1(kCountedAnswers[kind].caption) : name);
        // All points at once: one append per point would redraw the chart each time.
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(days.size()));
        for (std::size_t i = 0; i < days.size(); ++i) {
            points.append({static_cast<qreal>(noons[i]), static_cast<qreal>(days[i].counts[kind])});
            most = std::max(most, days[i].counts[kind]);
        }
        series->replace(points);
        if (days.size() == 1)
            series->setPointsVisible(true);  // one day is a point, not a line
        drawing->addSeries(series);
        series->attachAxis(dates);
        series->attachAxis(answers);
    }
    const QDate first = DateOfDayNumber(days.front().DayNumber);
    const QDate last = DateOfDayNumber(days.back().DayNumber);
    dates->setRange(QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(23, 59, 59)));
    answers->setRange(0, static_cast<qreal>(std::max<int64_t>(most, 1)));
    answers->applyNiceNumbers();
}

}  // namespace movara::tallyrep
