#include "testing/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace movara::testing {

namespace {
const char* const kVariables[4] = {"MOVARA_PROGRAM_DIR", "MOVARA_CONFIG_DIR", "MOVARA_DATA_DIR", "TMPDIR"};
}

TempFolder::TempFolder() {
    const QString dirs[4] = {programDir(), configDir(), dataDir(), tempDir()};
    for (int i = 0; i < 4; ++i) {
        saved_[i] = qgetenv(kVariables[i]);
        QDir().mkpath(dirs[i]);
        qputenv(kVariables[i], QFile::encodeName(dirs[i]));
    }
}

TempFolder::~TempFolder() {
    for (int i = 0; i < 4; ++i) {
        if (saved_[i].isEmpty())
            qunsetenv(kVariables[i]);
        else
            qputenv(kVariables[i], saved_[i]);
    }
}

QString TempFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString full = path() + "/" + relative;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return full;
}

}  // namespace movara::testing
