/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls of closeDown on the Qt event loop by way of a pipe.
 * The signal handler writes the signal number as one byte into the pipe. It finds the pipe's write
 * end in an atomic. A QSocketNotifier on the read end wakes the loop, which drains the pipe and
 * calls closeDown once per byte. Construction installs the handler and remembers each earlier
 * disposition; destruction puts those back before it closes the pipe.
 */
#include "platform/ShutdownSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace movara::platform {

namespace {

constexpr std::array kShutdownSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the watch's pipe; the signal handler may touch nothing else.
std::atomic<int> signalPipeWriteEnd{-1};
// The handler loads this atomic, and a lock-free atomic is what makes that load async-signal-safe.
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteShutdownSignal(int signalNumber) {
    // write may change errno, and the interrupted code may be about to read it.
    const int savedErrno = errno;
    const unsigned char request = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds more requests than a program needs to close.
    [[maybe_unused]] const ssize_t written = ::write(signalPipeWriteEnd.load(), &request, 1);
    errno = savedErrno;
}

// The signal handler writes a byte into a pipe (all it may safely do); the event loop
// reads it and calls closeDown.
class SignalPipeWatch final : public ShutdownSignalWatch {
public:
    explicit SignalPipeWatch(std::function<void()> closeDown) : closeDown_(std::move(closeDown)) {
        // With O_NONBLOCK, a full pipe makes the handler's write fail instead of blocking inside
        // the signal, and the drain loop ends at an empty pipe instead of waiting. If the pipe
        // cannot be made, no handler is installed and the destructor does nothing.
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        signalPipeWriteEnd.store(pipe_[1]);
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readRequests(); });

        struct sigaction action {};
        action.sa_handler = NoteShutdownSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kShutdownSignals.size(); ++i) {
            sigaction(kShutdownSignals[i], nullptr, &previous_[i]);
            // A signal that was already ignored at start, as under nohup, stays ignored.
            if (previous_[i].sa_handler != SIG_IGN)
                sigaction(kShutdownSignals[i], &action, nullptr);
        }
    }

    ~SignalPipeWatch() override {
        if (!notifier_)
            return;
        for (std::size_t i = 0; i < kShutdownSignals.size(); ++i)
            sigaction(kShutdownSignals[i], &previous_[i], nullptr);
        signalPipeWriteEnd.store(-1);
        notifier_.reset();
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }

    SignalPipeWatch(const SignalPipeWatch&) = delete;
    SignalPipeWatch& operator=(const SignalPipeWatch&) = delete;

private:
    void readRequests() {
        unsigned char requests[64];
        ssize_t count = 0;
        while ((count = ::read(pipe_[0], requests, sizeof requests)) > 0)
            for (ssize_t i = 0; i < count; ++i)
                closeDown_();
    }

    std::function<void()> closeDown_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::array<struct sigaction, kShutdownSignals.size()> previous_{};
};

}  // namespace

std::unique_ptr<ShutdownSignalWatch> CloseDownOnSignals(std::function<void()> closeDown) {
    return std::make_unique<SignalPipeWatch>(std::move(closeDown));
}

}  // namespace movara::platform
