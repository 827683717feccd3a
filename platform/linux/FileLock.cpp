/*
 * Opens a file and takes an exclusive flock on it, retrying each call that a signal interrupts;
 * the destructors undo only what succeeded. The lock keeps just the descriptor's number, so it
 * must be destroyed before its FileDescriptor.
 */
#include "platform/linux/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace movara::platform {

FileDescriptor::FileDescriptor(const QString& path, int flags, unsigned mode) {
    const QByteArray name = QFile::encodeName(path);
    do {
        fd_ = ::open(name.constData(), flags | O_CLOEXEC, mode);
    } while (fd_ < 0 && errno == EINTR);
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

ExclusiveFileLock::ExclusiveFileLock(const FileDescriptor& file) : fd_(file.get()) {
    int result;
    do {
        result = ::flock(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    locked_ = result == 0;
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (locked_)
        ::flock(fd_, LOCK_UN);
}

}  // namespace movara::platform
