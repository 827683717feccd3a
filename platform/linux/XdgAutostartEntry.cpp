#include "platform/linux/XdgAutostartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "platform/ProfileFile.h"

namespace movara::platform {

namespace {

constexpr int kBooleanBuffer = 16;
const QString kGroup = QStringLiteral("Desktop Entry");

// The folders a log-in session searches whatever the user's own PATH holds.
const QStringList kSystemProgramFolders = {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"),
                                           QStringLiteral("/bin")};

// One argument of an Exec line: quoted when it holds a character the desktop's command
// line reads specially, with the quoting rule's escapes inside the quotes.
QString execArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    if (std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); })) {
        text.clear();
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                text += QLatin1Char('\\');
            text += c;
        }
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    // A lone percent sign would start a field code.
    return text.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

// A value of the string type: backslashes and control characters escaped, which the
// reader undoes before it applies the Exec quoting.
QString escapedValue(const QString& value) {
    QString text;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            text += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            text += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            text += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            text += QStringLiteral("\\r");
        else
            text += c;
    }
    return text;
}

// The program by its name when a log-in session finds this very program that way (an
// installed copy), else by its absolute path, so that a build tree or a portable copy
// starts itself and not another one.
QString programCommand(const QString& programPath) {
    const QFileInfo program(programPath);
    const QString found = QStandardPaths::findExecutable(program.fileName(), kSystemProgramFolders);
    const QString canonical = program.canonicalFilePath();
    if (!canonical.isEmpty() && !found.isEmpty() && QFileInfo(found).canonicalFilePath() == canonical)
        return program.fileName();
    return program.absoluteFilePath();
}

bool isTrue(const QString& value) {
    return value == QLatin1String("true") || value == QLatin1String("1");
}

bool isFalse(const QString& value) {
    return value == QLatin1String("false") || value == QLatin1String("0");
}

}  // namespace

XdgAutostartEntry::XdgAutostartEntry(QString programPath) : programPath_(std::move(programPath)) {}

QString XdgAutostartEntry::entryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/movara.desktop");
}

bool XdgAutostartEntry::isEnabled() const {
    const QString path = entryPath();
    if (!QFileInfo(path).isFile())
        return false;
    // The session's settings turn an entry off with either key, keeping the file.
    const auto entry = OpenProfileFile(path);
    return !isTrue(entry->readString(kGroup, QStringLiteral("Hidden"), QString(), kBooleanBuffer)) &&
           !isFalse(entry->readString(kGroup, QStringLiteral("X-GNOME-Autostart-enabled"), QString(), kBooleanBuffer));
}

bool XdgAutostartEntry::enable() {
    const QString path = entryPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("%1: the folder cannot be created").arg(folder));
    const QString exec = escapedValue(execArgument(programCommand(programPath_)) + QStringLiteral(" -STARTUP"));
    const QString text = QStringLiteral(
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Movara\n"
                             "Exec=%1\n"
                             "Icon=movara\n"
                             "X-GNOME-Autostart-enabled=true\n")
                             .arg(exec);
    // Replaced whole, so that a session starting meanwhile never reads half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    error_.clear();
    return true;
}

bool XdgAutostartEntry::disable() {
    QFile file(entryPath());
    if (file.exists() && !file.remove())
        return fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    error_.clear();
    return true;
}

bool XdgAutostartEntry::fail(const QString& error) {
    error_ = error;
    return false;
}

std::unique_ptr<LoginStart> CreateLoginStart() {
    return std::make_unique<XdgAutostartEntry>(QCoreApplication::applicationFilePath());
}

}  // namespace movara::platform
