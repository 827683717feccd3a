#include "platform/linux/RegistryFile.h"

#include "platform/SystemPaths.h"
#include "platform/linux/FileLock.h"
#include "platform/linux/RegistryFileFormat.h"

#include <QFile>
#include <QSaveFile>
#include <fcntl.h>

namespace movara::platform {

namespace {

constexpr int kMaxAsideNames = 1000;

// Writers replace registry.reg by renaming, so the lock lives in a file of its own.
QString lockPath(const QString& path) {
    return path + QStringLiteral(".lock");
}

}  // namespace

RegistryFile::RegistryFile(QString path) : path_(std::move(path)) {}

RegistryFile::Loaded RegistryFile::load(RegistryKeys& keys) const {
    keys.clear();
    QFile file(path_);
    if (!file.exists())
        return Loaded::Keys;
    if (!file.open(QIODevice::ReadOnly))
        return Loaded::Unreadable;
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Loaded::Unreadable;
    file.close();
    if (std::optional<RegistryKeys> parsed = ParseRegistryText(text))
        keys = std::move(*parsed);
    else
        moveAside();
    return Loaded::Keys;
}

void RegistryFile::moveAside() const {
    const QString base = path_ + QStringLiteral(".damaged");
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        // rename() refuses an existing name, so an earlier damaged copy is never replaced.
        if (QFile::rename(path_, n == 1 ? base : base + QStringLiteral("-%1").arg(n)))
            return;
        if (!QFile::exists(path_))
            return;
    }
}

RegistryKeys RegistryFile::read() {
    const FileDescriptor lockFile(lockPath(path_), O_RDWR | O_CREAT);
    const ExclusiveFileLock lock(lockFile);
    RegistryKeys keys;
    load(keys);
    return keys;
}

bool RegistryFile::update(const std::function<void(RegistryKeys&)>& change) {
    const FileDescriptor lockFile(lockPath(path_), O_RDWR | O_CREAT);
    const ExclusiveFileLock lock(lockFile);
    RegistryKeys keys;
    // A store that exists but cannot be read is not replaced: its contents would be lost.
    if (load(keys) == Loaded::Unreadable)
        return false;
    change(keys);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = WriteRegistryText(keys);
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::unique_ptr<RegistryStore> OpenUserRegistry() {
    return std::make_unique<RegistryFile>(WindowsDirectory() + QStringLiteral("registry.reg"));
}

}  // namespace movara::platform
