#pragma once
// An open file descriptor and an exclusive advisory lock on it, both released on scope exit.
#include <QString>

namespace movara::platform {

class FileDescriptor {
public:
    // open(2) of the path with the flags; invalid when it failed.
    FileDescriptor(const QString& path, int flags, unsigned mode = 0666);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isValid() const {
        return fd_ >= 0;
    }
    int get() const {
        return fd_;
    }

private:
    int fd_;
};

// Waits for an exclusive lock on the whole file. Processes that die release it with them.
class ExclusiveFileLock {
public:
    explicit ExclusiveFileLock(const FileDescriptor& file);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // False on file systems without locks; the caller then goes on unprotected.
    bool isLocked() const {
        return locked_;
    }

private:
    int fd_;
    bool locked_;
};

}  // namespace movara::platform
