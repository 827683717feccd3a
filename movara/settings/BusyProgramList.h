#pragma once
// The programs that make a due break wait while one of them runs (video calls,
// presentations), as the user edits them and as the registry keeps them: one text of names
// separated by semicolons, at most kRegStringLength characters.
#include <QString>
#include <QStringList>

namespace movara {

// Linux video-call and presentation programs, by the file names of their executables.
inline QStringList DefaultBusyPrograms() {
    return {QStringLiteral("zoom"),       QStringLiteral("teams-for-linux"), QStringLiteral("skypeforlinux"),
            QStringLiteral("jitsi-meet"), QStringLiteral("webex"),           QStringLiteral("pdfpc"),
            QStringLiteral("pympress"),   QStringLiteral("impressive")};
}

// The names in a list as typed or stored: split at semicolons, trimmed, blanks dropped.
QStringList BusyProgramNames(const QString& list);
// The names as the options dialog shows them.
QString BusyProgramsText(const QStringList& names);

// The registry value for the names. No names is stored as a lone semicolon, so that a list
// the user emptied stays empty instead of reading back as the shipped one.
QString StoredBusyPrograms(const QStringList& names);
// The names from the registry value; a value that is not there gives the shipped list.
QStringList LoadedBusyPrograms(const QString& stored);

}  // namespace movara
