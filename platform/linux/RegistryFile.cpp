/*
 * Keeps the registry in one text file. Both read and update take an exclusive lock on a separate
 * .lock file and parse the whole text; an update then hands the keys to the caller's change and
 * writes them back through QSaveFile. Unreadable lines are printed once per RegistryFile object.
 * Before a file with such lines is rewritten, a copy is kept under a numbered .damaged name, and a
 * file that cannot be read at all is not replaced.
 */
#include "platform/linux/RegistryFile.h"

#include <fcntl.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

#include "platform/SystemPaths.h"
#include "platform/linux/FileLock.h"
#include "platform/linux/RegistryFileFormat.h"

namespace movara::platform {

namespace {

// Bounds how many .damaged names are tried, so keepCopy ends even when every name is taken.
constexpr int kMaxAsideNames = 1000;

// Writers replace registry.reg by renaming, so the lock lives in a file of its own.
QString lockPath(const QString& path) {
    return path + QStringLiteral(".lock");
}

}  // namespace

RegistryFile::RegistryFile(QString path) : path_(std::move(path)) {}

RegistryFile::Loaded RegistryFile::load(RegistryKeys& keys) {
    keys.clear();
    QFile file(path_);
    // A missing file is an empty registry rather than an error, so the first update creates it.
    if (!file.exists())
        return Loaded::Keys;
    if (!file.open(QIODevice::ReadOnly))
        return Loaded::Unreadable;
    const QByteArray text = file.readAll();
    // A read error partway through counts as unreadable, so a partial text is never parsed and
    // later written back.
    if (file.error() != QFileDevice::NoError)
        return Loaded::Unreadable;
    file.close();
    RegistryText parsed = ParseRegistryText(text);
    keys = std::move(parsed.keys);
    if (parsed.unreadable.empty())
        return Loaded::Keys;
    report(parsed.unreadable);
    return Loaded::KeysWithLinesLeftOut;
}

void RegistryFile::report(const std::vector<UnreadableLine>& lines) {
    for (UnreadableLine line : lines) {
        // The line is stamped with this file's path before the comparison, so it matches lines
        // reported by earlier loads.
        line.file = path_;
        if (std::find(unreadable_.begin(), unreadable_.end(), line) != unreadable_.end())
            continue;
        std::fprintf(stderr, "%s:%d: line left out, it does not read: %s\n", qPrintable(line.file), line.number,
                     qPrintable(line.text));
        unreadable_.push_back(std::move(line));
    }
}

bool RegistryFile::keepCopy() const {
    const QString base = path_ + QStringLiteral(".damaged");
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        // copy() refuses an existing name, so an earlier copy is never replaced.
        if (QFile::copy(path_, name)) {
            std::fprintf(stderr, "%s: kept as it was in %s\n", qPrintable(path_), qPrintable(name));
            return true;
        }
        // A copy failed under a name that is still free, so the failure is not a taken name and
        // the search stops.
        if (!QFile::exists(name))
            return false;
    }
    return false;
}

RegistryKeys RegistryFile::read() {
    const FileDescriptor lockFile(lockPath(path_), O_RDWR | O_CREAT);
    // The result of the lock is not checked: where no lock can be taken, the read goes on
    // unlocked.
    const ExclusiveFileLock lock(lockFile);
    RegistryKeys keys;
    load(keys);
    return keys;
}

bool RegistryFile::update(const std::function<void(RegistryKeys&)>& change) {
    const FileDescriptor lockFile(lockPath(path_), O_RDWR | O_CREAT);
    const ExclusiveFileLock lock(lockFile);
    RegistryKeys keys;
    // A store that exists but cannot be read is not replaced, nor one with lines left out
    // unless a copy of it is kept: their contents would be lost.
    const Loaded loaded = load(keys);
    if (loaded == Loaded::Unreadable || (loaded == Loaded::KeysWithLinesLeftOut && !keepCopy()))
        return false;
    // The change sees the keys as they are under the lock, so changes by other processes since the
    // last read are kept.
    change(keys);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = WriteRegistryText(keys);
    // A short write is cancelled so that the old file stays whole.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    // Only commit puts the new text in place of the old file.
    return file.commit();
}

std::unique_ptr<RegistryStore> OpenUserRegistry() {
    return std::make_unique<RegistryFile>(WindowsDirectory() + QStringLiteral("registry.reg"));
}

}  // namespace movara::platform
