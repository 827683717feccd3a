/*
 * Runs the report without a window. WantsCommandLine picks this mode from the raw arguments, and
 * RunCommandLine parses and checks the options, then passes a tracker path, a day range and the
 * report language to one of two actions. --counts loads the kept records into a ReportTable and
 * prints the five counted answers. --export streams them through ExportReport into a
 * comma-delimited file. Every problem goes to stderr as one prefixed line, and the result is
 * kExitUsage for a wrong command line or kExitFailed for a tracker or target that fails.
 */
#include "tallyrep/cli/CommandLine.h"

#include "common/STR_LANG.h"
#include "common/UtilityLibrary.h"
#include "tallyrep/report/ActionTexts.h"
#include "tallyrep/report/ExportReport.h"
#include "tallyrep/report/ReportFiles.h"
#include "tallyrep/report/ReportTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QTextStream>
#include <cstring>
#include <limits>
#include <optional>

namespace movara::tallyrep {

namespace {

QTextStream& errors() {
    static QTextStream stream(stderr);
    return stream;
}

// Each message is one line that starts with the application name set in main, the prefix the tests
// expect. Qt::endl flushes it before the caller returns its exit code.
void complain(const QString& message) {
    errors() << QCoreApplication::applicationName() << ": " << message << Qt::endl;
}

// A day given as yyyy-mm-dd; nothing when the text is no such date.
std::optional<int32_t> dayOf(const QString& text) {
    // QDate refuses days that do not exist, so "2026-02-30" yields nothing, just as "03-04-2026"
    // does, and the caller turns both into a usage error.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    return DayNumberOf(date);
}

// This is called only after opening failed, so it explains the failure from the path's state:
// missing, a folder, or else present but unreadable.
QString trackerProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the tracker file %1 does not exist").arg(path);
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a tracker file").arg(path);
    return QStringLiteral("the tracker file %1 cannot be read").arg(path);
}

// It stays silent at zero, which is the normal case of a file that ends on a record boundary.
void noteTail(const QString& path, qint64 trailingBytes) {
    if (trailingBytes > 0)
        complain(QStringLiteral("%1 ends in %2 bytes that are no whole record; they were left out")
                     .arg(path)
                     .arg(trailingBytes));
}

// Only the kept days are loaded, and their counts are printed in kCountedAnswers order. A label
// the language file lacks falls back to the built-in caption, so without TRACK.LNG the first line
// reads "Vuzuzev Now: N".
int printCounts(const QString& trackerPath, ReportRange range, const LangTable& language) {
    const LoadResult result = LoadTracker(trackerPath, range);
    if (result.status != LoadStatus::Loaded) {
        complain(trackerProblem(trackerPath));
        return kExitFailed;
    }
    noteTail(trackerPath, result.trailingBytes);
    QTextStream out(stdout);
    for (const CountedAnswer& answer : kCountedAnswers) {
        QString label = GetLangText(language, QString::fromLatin1(answer.textKey));
        if (label.isEmpty())
            label = QString::fromLatin1(answer.caption);
        out << label << ": " << result.table.counts().of(answer.code) << '\n';
    }
    return kExitDone;
}

// Only Exported leaves the switch, so the note about an incomplete tail appears only when the
// export succeeded.
int writeExport(const QString& trackerPath, const QString& target, ReportRange range, const LangTable& language) {
    const ExportResult result = ExportReport(trackerPath, target, range, ActionTexts(language));
    switch (result.status) {
        case ExportStatus::CannotOpenTracker:
            complain(trackerProblem(trackerPath));
            return kExitFailed;
        case ExportStatus::CannotWriteTarget:
            complain(QStringLiteral("cannot write %1: %2").arg(target, result.error));
            return kExitFailed;
        case ExportStatus::Exported:
            break;
    }
    noteTail(trackerPath, result.trailingBytes);
    return kExitDone;
}

// What the parser refused, with an unknown option spelled as it is typed.
QString parseProblem(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        // "Missing value after '--export'." reads like the program's other messages.
        QString text = parser.errorText();
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text.left(1).toLower() + text.mid(1);
    }
    // Only the first unknown option is named. A one-letter name was typed with one dash and a
    // longer one with two, so "x" gives '-x' and "colour" gives '--colour'; "--colour=red" is also
    // named '--colour'.
    const QString& name = unknown.first();
    return QStringLiteral("unknown option '%1%2'").arg(name.size() == 1 ? "-" : "--", name);
}

}  // namespace

// Any argument beginning with a dash selects this mode, except a lone "-". Because argv[0] is
// skipped, "tallyrep t.STT" opens the window on t.STT, while "tallyrep --counts t.STT" runs here.
bool WantsCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-' && std::strcmp(argv[i], "-") != 0)
            return true;
    return false;
}

int RunCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists, counts and exports the answers recorded in a Movara tracker file.\n"
                       "Without options it opens the report window; --counts and --export need no display."));
    const QCommandLineOption exportOption(QStringLiteral("export"),
                                          QStringLiteral("Write the records as comma-delimited lines to <file>."),
                                          QStringLiteral("file"));
    const QCommandLineOption countsOption(
        QStringLiteral("counts"), QStringLiteral("Print the count of each answer, one 'label: number' a line."));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("First day to include (yyyy-mm-dd)."),
                                        QStringLiteral("date"));
    const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("Last day to include (yyyy-mm-dd)."),
                                      QStringLiteral("date"));
    parser.addOptions({exportOption, countsOption, fromOption, toOption});
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("TRACKER"),
                                 QStringLiteral("The tracker file (default: %1).").arg(DefaultTrackerPath()),
                                 QStringLiteral("[TRACKER]"));

    // This lower-case pointer is appended after a semicolon to the program's own messages. A parse
    // failure prints it instead as a sentence on its own line.
    const QString tryHelp = QStringLiteral("try '%1 --help'").arg(QCoreApplication::applicationName());
    if (!parser.parse(arguments)) {
        complain(parseProblem(parser));
        errors() << QStringLiteral("Try '%1 --help'.").arg(QCoreApplication::applicationName()) << Qt::endl;
        return kExitUsage;
    }
    // The parser lists --help-all beside --help; this program has no further options to show.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return kExitDone;
    }
    if (parser.isSet(versionOption)) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
                            << '\n';
        return kExitDone;
    }
    // The two being equal means both modes or neither were given, e.g. "--from 2026-03-04 t.STT"
    // alone.
    if (parser.isSet(exportOption) == parser.isSet(countsOption)) {
        complain(QStringLiteral("give either --export FILE or --counts; ") + tryHelp);
        return kExitUsage;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        complain(QStringLiteral("only one tracker file can be read at a time; ") + tryHelp);
        return kExitUsage;
    }

    // One bound alone leaves the other side open.
    ReportRange range;
    if (parser.isSet(fromOption) || parser.isSet(toOption)) {
        // Any bound moves From off 0, so keeps() compares both ends, and the open side becomes day
        // 1 or the largest day. For example, only --to 2026-03-05 keeps every day from 1 through
        // that date.
        range = {1, std::numeric_limits<int32_t>::max()};
        for (const auto& [option, bound] : {std::pair{&fromOption, &range.From}, std::pair{&toOption, &range.To}}) {
            if (!parser.isSet(*option))
                continue;
            const QString text = parser.value(*option);
            const std::optional<int32_t> day = dayOf(text);
            if (!day) {
                complain(
                    QStringLiteral("'%1' is no date of the form yyyy-mm-dd (--%2)").arg(text, option->names().first()));
                return kExitUsage;
            }
            *bound = *day;
        }
    }

    // The language is loaded only once every argument check has passed; both the count labels and
    // the export's action texts come from it.
    const QString trackerPath = positional.isEmpty() ? DefaultTrackerPath() : positional.first();
    LangTable language;
    LoadReportLanguage(language);
    if (parser.isSet(countsOption))
        return printCounts(trackerPath, range, language);
    return writeExport(trackerPath, parser.value(exportOption), range, language);
}

}  // namespace movara::tallyrep
