/*
 * Points five location variables at subfolders of a QTemporaryDir for the life of one TempFolder,
 * and puts back their earlier values when it ends. write() places files below that folder.
 */
#include "testing/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iterator>

namespace movara::testing {

namespace {
// The order matches the dirs array in the constructor and the saved_ slots.
const char* const kVariables[] = {"MOVARA_PROGRAM_DIR", "MOVARA_CONFIG_DIR", "MOVARA_DATA_DIR", "TMPDIR",
                                  "XDG_CONFIG_HOME"};
}

TempFolder::TempFolder() {
    const QString dirs[] = {programDir(), configDir(), dataDir(), tempDir(), xdgConfigHome()};
    for (size_t i = 0; i < std::size(kVariables); ++i) {
        saved_[i] = qgetenv(kVariables[i]);
        // Each folder is created before its variable points to it.
        QDir().mkpath(dirs[i]);
        qputenv(kVariables[i], QFile::encodeName(dirs[i]));
    }
}

TempFolder::~TempFolder() {
    for (size_t i = 0; i < std::size(kVariables); ++i) {
        // A variable that was unset before, or set to empty text, is left unset.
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
