/*
 * Converts the busy-program list between the text the user types, the text the dialog shows and
 * the value kept in storage. Every split goes through BusyProgramNames, so all three forms
 * round-trip to the same names.
 */
#include "movara/settings/BusyProgramList.h"

namespace movara {

namespace {

constexpr QLatin1Char kSeparator(';');

}  // namespace

QStringList BusyProgramNames(const QString& list) {
    QStringList names;
    // Empty parts and parts of spaces alone are both dropped, so "zoom; ;pdfpc " gives zoom and
    // pdfpc.
    for (const QString& name : list.split(kSeparator, Qt::SkipEmptyParts))
        if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
            names << trimmed;
    return names;
}

QString BusyProgramsText(const QStringList& names) {
    return names.join(QStringLiteral("; "));
}

QString StoredBusyPrograms(const QStringList& names) {
    // A lone semicolon splits to no names, while an empty value loads the defaults.
    return names.isEmpty() ? QString(kSeparator) : names.join(kSeparator);
}

QStringList LoadedBusyPrograms(const QString& stored) {
    return stored.isEmpty() ? DefaultBusyPrograms() : BusyProgramNames(stored);
}

}  // namespace movara
