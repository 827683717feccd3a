#include "platform/SystemPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace movara::platform {

namespace {

QString fromEnvironment(const char* name) {
    return QFile::decodeName(qgetenv(name));
}

QString madePath(const QString& path) {
    QDir().mkpath(path);
    return path;
}

QString executableDirectory() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::decodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toLocal8Bit())).absolutePath();
}

}  // namespace

QString ProgramDirectory() {
    const QString overridden = fromEnvironment("MOVARA_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    const QString exeDir = executableDirectory();
    if (QFileInfo::exists(exeDir + QStringLiteral("/VUZUZEV.LNG")))
        return exeDir;
    return QDir::cleanPath(exeDir + QStringLiteral("/../share/movara"));
}

QString WindowsDirectory() {
    QString dir = fromEnvironment("MOVARA_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quenlo");
    return madePath(QDir::cleanPath(dir)) + QLatin1Char('/');
}

QString DataDirectory() {
    QString dir = fromEnvironment("MOVARA_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quenlo");
    return madePath(QDir::cleanPath(dir));
}

QString TempFileName(const QString& extension) {
    QString suffix = extension.trimmed();
    if (suffix.isEmpty())
        suffix = QStringLiteral(".tmp");
    else if (!suffix.startsWith(QLatin1Char('.')))
        suffix.prepend(QLatin1Char('.'));
    const QString folder = QDir::tempPath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("STR%1").arg(QRandomGenerator::system()->generate() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
        const QString path = folder + QLatin1Char('/') + name + suffix;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
    }
    return {};
}

}  // namespace movara::platform
