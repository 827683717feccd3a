#include "platform/LockedAppend.h"

#include "platform/linux/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <cerrno>

namespace movara::platform {

namespace {

bool writeAllAt(int fd, const char* data, size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
        offset += written;
    }
    return true;
}

}  // namespace

AppendResult AppendWholeRecord(const QString& path, std::span<const char> record) {
    if (record.empty())
        return AppendResult::NotWritten;
    const FileDescriptor file(path, O_RDWR | O_CREAT);
    if (!file.isValid())
        return AppendResult::NotOpened;
    // Held until the record is written, so that no other writer sees a stale end.
    const ExclusiveFileLock lock(file);

    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return AppendResult::NotWritten;
    const off_t end = status.st_size;
    const auto recordSize = static_cast<off_t>(record.size());
    const off_t padding = (recordSize - end % recordSize) % recordSize;

    QByteArray block(static_cast<qsizetype>(padding), '\0');
    block.append(record.data(), static_cast<qsizetype>(record.size()));
    if (!writeAllAt(file.get(), block.constData(), static_cast<size_t>(block.size()), end)) {
        // A full disk must not leave half a record that would shift every later one.
        [[maybe_unused]] const int ignored = ::ftruncate(file.get(), end);
        return AppendResult::NotWritten;
    }
    return AppendResult::Appended;
}

}  // namespace movara::platform
