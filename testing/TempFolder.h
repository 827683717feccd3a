#pragma once
#include <QString>
#include <QTemporaryDir>

namespace movara::testing {

// A fresh folder for one test, pointed to by the MOVARA_* location variables and
// XDG_CONFIG_HOME so that nothing reaches the real home folder. Restores them when it ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    QString path() const {
        return dir_.path();
    }
    QString programDir() const {
        return path() + "/program";
    }
    QString configDir() const {
        return path() + "/config";
    }
    QString dataDir() const {
        return path() + "/data";
    }
    QString tempDir() const {
        return path() + "/tmp";
    }
    // The desktop's configuration folder (autostart entries).
    QString xdgConfigHome() const {
        return path() + "/xdg-config";
    }
    // Writes bytes to a file below the folder, creating parent folders.
    QString write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QByteArray saved_[5];
};

}  // namespace movara::testing
