/*
 * Finds the program's own folder and the configuration and data folders, and names new temporary
 * files. An environment variable can override each folder, and the configuration and data folders
 * are created when missing.
 */
#include "platform/SystemPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "common/ContentFiles.h"
#include "common/STR_LANG.h"
#include "common/TextHelpers.h"

namespace movara::platform {

namespace {

QString fromEnvironment(const char* name) {
    return QFile::decodeName(qgetenv(name));
}

QString madePath(const QString& path) {
    QDir().mkpath(path);
    return path;
}

// Before a QCoreApplication exists, applicationDirPath cannot be asked, so the executable is found
// through the /proc/self/exe link.
QString executableDirectory() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::decodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toLocal8Bit()))
        .absolutePath();
}

}  // namespace

QString ProgramDirectory() {
    const QString overridden = fromEnvironment("MOVARA_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    const QString exeDir = executableDirectory();
    // A language file beside the executable, in any letter case, means a build tree or portable
    // copy; otherwise the installed layout keeps the data in ../share/movara.
    if (!FileInAnyCase(exeDir + QLatin1Char('/') + QLatin1String(kReminderLanguageFile)).isEmpty())
        return exeDir;
    return QDir::cleanPath(exeDir + QStringLiteral("/../share/movara"));
}

QString WindowsDirectory() {
    QString dir = fromEnvironment("MOVARA_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quenlo");
    // Unlike DataDirectory, this path ends in a slash.
    return madePath(QDir::cleanPath(dir)) + QLatin1Char('/');
}

QString DataDirectory() {
    QString dir = fromEnvironment("MOVARA_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quenlo");
    return madePath(QDir::cleanPath(dir));
}

QString TempFileName(const QString& extension) {
    // Example: "txt" becomes ".txt", and a blank extension becomes ".tmp".
    QString suffix = TrimmedBlanks(extension).toString();
    if (suffix.isEmpty())
        suffix = QStringLiteral(".tmp");
    else if (!suffix.startsWith(QLatin1Char('.')))
        suffix.prepend(QLatin1Char('.'));
    // Created exclusively and readable by the owner only; the caller removes it.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/STRXXXXXX") + suffix);
    // Without this, the file would be deleted when QTemporaryFile goes out of scope. An empty name
    // means it could not be created.
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

}  // namespace movara::platform
