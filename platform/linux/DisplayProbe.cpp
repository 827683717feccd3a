/*
 * Checks whether the X server or Wayland compositor named in the environment accepts a connection,
 * and turns any failure into a one-sentence reason; an empty string means the display answers. The
 * X check connects through libxcb while StderrCapture diverts stderr into a pipe, so whatever
 * libxcb writes there becomes part of the reason. The Wayland check connects a Unix socket to the
 * path the display name resolves to, then closes it.
 */
#include "platform/linux/DisplayProbe.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>

namespace movara::platform {

namespace {

// Whatever the code in between writes to stderr, kept for the caller. libxcb writes an X
// server's refusal there itself; the program says it once, in its own line.
class StderrCapture {
public:
    StderrCapture() {
        // If the pipe cannot be made, nothing is redirected and finish returns an empty array.
        // pipe2 makes the read end non-blocking, so finish stops once the pipe is empty instead of
        // waiting for more.
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        // Flushes what stdio already buffered so that it reaches the real stderr, not the pipe.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        // When dup fails, stderr is left as it is. After dup2, stderr holds the only other write
        // end, so once restore puts stderr back, the pipe has no writer left.
        if (saved_ >= 0)
            ::dup2(pipe_[1], STDERR_FILENO);
        ::close(pipe_[1]);
    }
    ~StderrCapture() {
        restore();
        if (pipe_[0] >= 0)
            ::close(pipe_[0]);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QByteArray finish() {
        // Restores stderr before reading, so only what was written while it was diverted ends up
        // in the result.
        restore();
        QByteArray captured;
        char buffer[256];
        ssize_t count = 0;
        // The loop ends at the end of the data, or at EAGAIN on the non-blocking end; when pipe2
        // failed, pipe_[0] is -1 and nothing is read.
        while (pipe_[0] >= 0 && (count = ::read(pipe_[0], buffer, sizeof buffer)) > 0)
            captured.append(buffer, count);
        return captured;
    }

private:
    void restore() {
        if (saved_ < 0)
            return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    int pipe_[2] = {-1, -1};
    int saved_ = -1;
};

QString XConnectionProblem(int error, const QByteArray& refusal) {
    switch (error) {
        case XCB_CONN_CLOSED_PARSE_ERR:
            return QStringLiteral("it is no display name");
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return QStringLiteral("the X server has no such screen");
        case XCB_CONN_ERROR:
            // A connection error counts as a refusal only when the capture holds some non-blank
            // text; otherwise nothing answered at that address.
            if (!refusal.trimmed().isEmpty())
                return QStringLiteral("the X server refused the connection: %1")
                    .arg(QString::fromLocal8Bit(refusal).simplified());
            return QStringLiteral("no X server answers there");
        default:
            return QStringLiteral("the connection to the X server failed");
    }
}

}  // namespace

QString XDisplayProblem() {
    const QString name = qEnvironmentVariable("DISPLAY");
    if (name.isEmpty())
        return QStringLiteral("cannot open an X display: DISPLAY is not set");
    StderrCapture capture;
    // A null name makes libxcb read DISPLAY itself; name is used only in the message. The error is
    // read before disconnecting, and capture.finish runs only after the disconnect.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    const QByteArray refusal = capture.finish();
    if (error == 0)
        return {};
    return QStringLiteral("cannot open the display %1 (%2)").arg(name, XConnectionProblem(error, refusal));
}

QString WaylandDisplayProblem() {
    // An unset WAYLAND_DISPLAY stands for wayland-0. An absolute name is used as the socket path
    // as it is, since QDir::filePath returns an absolute name unchanged and the runtime folder is
    // then not needed.
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(name) && runtimeFolder.isEmpty())
        return QStringLiteral("cannot open the Wayland display %1 (XDG_RUNTIME_DIR is not set)").arg(name);
    const QByteArray path = QFile::encodeName(QDir(runtimeFolder).filePath(name));

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path plus a terminating zero, which the zero-initialised address
    // supplies, so a path exactly as long as sun_path is refused.
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return QStringLiteral("cannot open the Wayland display %1 (its path is too long)").arg(name);
    std::copy(path.begin(), path.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Only a connect is tried; nothing is sent, and the socket is closed whether or not it
    // connected.
    const bool answers =
        socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    if (answers)
        return {};
    return QStringLiteral("cannot open the Wayland display %1 (nothing listens at %2)")
        .arg(name, QFile::decodeName(path));
}

}  // namespace movara::platform
