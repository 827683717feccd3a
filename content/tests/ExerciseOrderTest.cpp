// Checks the breaks a new user gets from the shipped exercises in their default order,
// three to a break: every break mixes the body, the eyes rest often, the first breaks of
// a day cover every area, and a break stays short. Also with standing exercises skipped.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchFile.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRules.h"
#include "platform/MediaInfo.h"
#include "testing/TempFolder.h"

using namespace movara;

namespace {

enum class Part { UpperBody, TrunkOrLegs, Other };

// The words an exercise may give as its area, and the part of the body each belongs to.
const std::map<QString, Part> kAreas = {
    {"neck", Part::UpperBody},   {"shoulders", Part::UpperBody}, {"arms", Part::UpperBody},
    {"wrists", Part::UpperBody}, {"back", Part::TrunkOrLegs},    {"hips", Part::TrunkOrLegs},
    {"legs", Part::TrunkOrLegs}, {"ankles", Part::TrunkOrLegs},  {"eyes", Part::Other},
    {"breath", Part::Other},
};

constexpr int kPerBreak = 3;           // the default number of exercises a break
constexpr int kFirstBreaks = 4;        // of a day, which together cover every area
constexpr int kBreaksWithoutEyes = 1;  // the eyes come in at least every second break
constexpr double kLongestBreakSeconds = 120;

struct Exercise {
    int number = 0;
    QString area;
    bool standing = false;
    double seconds = 0;  // one showing: its loops and its holds
};

QString describe(const std::vector<Exercise>& exercises) {
    QStringList names;
    for (const Exercise& exercise : exercises)
        names << QStringLiteral("%1 %2").arg(exercise.number).arg(exercise.area);
    return names.join(QStringLiteral(", "));
}

// "NN area" lines, written by the content build from the exercises' definitions.
std::map<int, QString> readAreas() {
    std::map<int, QString> areas;
    QFile file(qEnvironmentVariable("MOVARA_EXERCISE_AREAS"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return areas;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() == 2)
            areas[fields[0].toInt()] = fields[1].trimmed();
    }
    return areas;
}

// How long one showing lasts with the default settings: whole loops, each holding at its
// hold points.
double showingSeconds(const playback::StretchEntry& entry) {
    const QString animation = playback::ExtractAnimation(entry.FileName);
    const std::optional<platform::VideoInfo> video = platform::ReadVideoInfo(animation);
    QFile::remove(animation);
    if (!video || video->frameCount == 0 || video->frameRate <= 0)
        return 0;
    const double loopSeconds = video->frameCount / video->frameRate;
    const double loops = std::round((entry.PlaySeconds + 1) / loopSeconds);
    const int holdsPerLoop = (entry.PausePoint1 > 0 ? 1 : 0) + (entry.PausePoint2 > 0 ? 1 : 0);
    return loops * (loopSeconds + holdsPerLoop * entry.PauseSeconds);
}

class DefaultOrder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        movara::testing::TempFolder folder;  // for the extracted animations
        const playback::StretchCatalogue catalogue =
            playback::LoadStretchList(qEnvironmentVariable("MOVARA_PROGRAM_FOLDER"));
        const std::map<int, QString> areas = readAreas();
        std::map<int, Exercise> byNumber;
        std::vector<uint16_t> numbers;
        for (int k = 1; k <= catalogue.NumStretchesOnDisk(); ++k) {
            const playback::StretchEntry& entry = catalogue.entry(k);
            const auto area = areas.find(entry.StretchNumber);
            byNumber[entry.StretchNumber] = {entry.StretchNumber, area == areas.end() ? QString() : area->second,
                                             entry.Standing, showingSeconds(entry)};
            numbers.push_back(entry.StretchNumber);
        }
        // The order that a first start gives.
        Settings settings;
        RebuildStretchOrder(settings, numbers);
        order_.clear();
        for (int i = 0; i < settings.SequenceCount; ++i)
            order_.push_back(byNumber[settings.Sequence[static_cast<size_t>(i)]]);
    }

    // The order as played: all of it, or with the standing exercises skipped.
    static std::vector<Exercise> played(bool showStanding) {
        std::vector<Exercise> exercises;
        for (const Exercise& exercise : order_)
            if (showStanding || !exercise.standing)
                exercises.push_back(exercise);
        return exercises;
    }

    // The count exercises from position start on, wrapping round at the end of the order.
    static std::vector<Exercise> run(const std::vector<Exercise>& order, size_t start, size_t count) {
        std::vector<Exercise> exercises;
        for (size_t i = 0; i < count; ++i)
            exercises.push_back(order[(start + i) % order.size()]);
        return exercises;
    }

    // The rules below need an order to look at, with an area they know for each exercise.
    static bool everyAreaKnown() {
        return !order_.empty() &&
               std::all_of(order_.begin(), order_.end(), [](const Exercise& e) { return kAreas.contains(e.area); });
    }

    static inline std::vector<Exercise> order_;
};

bool has(const std::vector<Exercise>& exercises, Part part) {
    return std::any_of(exercises.begin(), exercises.end(), [part](const Exercise& e) {
        return kAreas.at(e.area) == part || (part == Part::TrunkOrLegs && e.standing);
    });
}

bool hasArea(const std::vector<Exercise>& exercises, const QString& area) {
    return std::any_of(exercises.begin(), exercises.end(), [&area](const Exercise& e) { return e.area == area; });
}

std::set<QString> areasOf(const std::vector<Exercise>& exercises) {
    std::set<QString> areas;
    for (const Exercise& exercise : exercises)
        areas.insert(exercise.area);
    return areas;
}

// The stand-up and sit-down notices come between exercises of different postures; a
// break starts sitting.
double breakSeconds(const std::vector<Exercise>& exercises) {
    const int notice = Settings().StandingSeconds;
    double seconds = 0;
    bool standing = false;
    for (const Exercise& exercise : exercises) {
        seconds += exercise.seconds + (exercise.standing != standing ? notice : 0);
        standing = exercise.standing;
    }
    return seconds;
}

TEST_F(DefaultOrder, EveryExerciseNamesAKnownArea) {
    ASSERT_GE(order_.size(), 18u);
    for (const Exercise& exercise : order_) {
        EXPECT_TRUE(kAreas.contains(exercise.area))
            << "exercise " << exercise.number << " gives the area \"" << exercise.area.toStdString() << "\"";
        EXPECT_GT(exercise.seconds, 0) << "exercise " << exercise.number;
    }
}

TEST_F(DefaultOrder, EveryBreakMixesTheBody) {
    ASSERT_TRUE(everyAreaKnown());
    for (const bool showStanding : {true, false}) {
        SCOPED_TRACE(showStanding ? "standing exercises shown" : "standing exercises skipped");
        const std::vector<Exercise> order = played(showStanding);
        ASSERT_FALSE(order.empty());
        // Any three in a row, since a break may start anywhere in the order.
        for (size_t start = 0; start < order.size(); ++start) {
            const std::vector<Exercise> exercises = run(order, start, kPerBreak);
            const std::string shown = describe(exercises).toStdString();
            EXPECT_TRUE(has(exercises, Part::UpperBody)) << "no upper body in " << shown;
            EXPECT_TRUE(has(exercises, Part::TrunkOrLegs)) << "no trunk or legs in " << shown;
            EXPECT_EQ(areasOf(exercises).size(), size_t{kPerBreak}) << "an area twice in " << shown;
            EXPECT_LE(breakSeconds(exercises), kLongestBreakSeconds) << shown;

            const std::vector<Exercise> twoBreaks = run(order, start, kPerBreak * (kBreaksWithoutEyes + 1));
            EXPECT_TRUE(hasArea(twoBreaks, "eyes")) << "no eyes in " << describe(twoBreaks).toStdString();
        }
    }
}

TEST_F(DefaultOrder, TheFirstBreaksOfADayCoverEveryArea) {
    ASSERT_TRUE(everyAreaKnown());
    for (const bool showStanding : {true, false}) {
        SCOPED_TRACE(showStanding ? "standing exercises shown" : "standing exercises skipped");
        const std::vector<Exercise> order = played(showStanding);
        ASSERT_FALSE(order.empty());
        const std::set<QString> first = areasOf(run(order, 0, kPerBreak * kFirstBreaks));
        for (const QString& area : areasOf(order))
            EXPECT_TRUE(first.contains(area)) << area.toStdString() << " is missing from "
                                              << describe(run(order, 0, kPerBreak * kFirstBreaks)).toStdString();
    }
}

}  // namespace
