// The programs started where no display can be reached: one line on stderr, an exit
// status that says so, no crash.
#include "common/ProgramVersion.h"
#include "testing/RunProgram.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

namespace {

// The first display number from `from` on that no X server uses.
int FreeDisplayNumber(int from) {
    // A number counts as in use when either its socket or its lock file exists. Gives -1 when
    // every number below 1000 is taken.
    for (int number = from; number < 1000; ++number)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
            return number;
    return -1;
}

// An X server that refuses every client, with a reason, as a server whose access
// control shuts the program out does.
class RefusingXServer {
public:
    // The path is the X socket for that display number, so a client given DISPLAY=:N connects
    // here.
    explicit RefusingXServer(int number) : path_(QString("/tmp/.X11-unix/X%1").arg(number).toStdString()) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At most sun_path minus one bytes are copied, and the address was zeroed, so the path
        // stays terminated.
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        // Fails when the socket folder is absent or the path already exists. Then no thread starts
        // and the test leaves out the refusing setting.
        listening_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 4) == 0;
        if (listening_)
            thread_ = std::thread([this] { refuseClients(); });
    }
    // Shutting the listener down first makes the blocked accept return an error, which ends
    // refuseClients, so the join that follows cannot hang.
    ~RefusingXServer() {
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
        // Only a path this object bound is removed, never the socket of a real server.
        if (listening_)
            ::unlink(path_.c_str());
    }
    bool listening() const {
        return listening_;
    }

private:
    void refuseClients() {
        int client = -1;
        // Serves one client at a time until accept fails.
        while ((client = ::accept(listener_, nullptr, nullptr)) >= 0) {
            // The client's setup request: 12 bytes, then its authorisation name and data.
            unsigned char request[12];
            if (::recv(client, request, sizeof request, MSG_WAITALL) == sizeof request) {
                // Byte 0 is the client's byte order, 'l' for little-endian. Every two-byte length
                // in the request and in the reply follows it.
                const bool little = request[0] == 'l';
                const auto number = [&](int at) {
                    return little ? request[at] | request[at + 1] << 8 : request[at] << 8 | request[at + 1];
                };
                // Bytes 6–7 and 8–9 hold the authorisation name and data lengths, each padded to a
                // multiple of four. For 18 and 16 that is 20 + 16 = 36 bytes, which are read and
                // dropped before the reply.
                std::vector<char> authorisation(((number(6) + 3) & ~3) + ((number(8) + 3) & ~3));
                if (!authorisation.empty())
                    ::recv(client, authorisation.data(), authorisation.size(), MSG_WAITALL);
                const std::string reason = "No protocol specified\n";
                // A failed setup reply: byte 0 stays 0 for failure, byte 1 is the reason length,
                // bytes 2–3 the major version and bytes 6–7 the reason's length in four-byte
                // units.
                std::string reply(8, '\0');
                reply[1] = static_cast<char>(reason.size());
                reply[little ? 2 : 3] = 11;  // protocol 11.0
                // The 22 reason bytes pad to 24, so the length field holds 6.
                const std::size_t padded = (reason.size() + 3) & ~std::size_t{3};
                reply[little ? 6 : 7] = static_cast<char>(padded / 4);
                reply += reason + std::string(padded - reason.size(), '\0');
                ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    std::string path_;
    int listener_ = -1;
    bool listening_ = false;
    std::thread thread_;
};

struct Setting {
    const char* name;
    QStringList environment;  // NAME=value, or NAME alone to remove it
};

// Runs the program without a window system chosen for it, in the given display setting.
movara::testing::ProgramRun RunWithout(const QString& program, const QStringList& arguments, const Setting& setting) {
    // Saves all four variables, then clears each one except XDG_RUNTIME_DIR, so only the setting's
    // entries choose a window system.
    QByteArray saved[4];
    const char* const variables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"};
    for (int i = 0; i < 4; ++i) {
        saved[i] = qgetenv(variables[i]);
        if (qstrcmp(variables[i], "XDG_RUNTIME_DIR") != 0)
            qunsetenv(variables[i]);
    }
    // An entry without '=' removes the variable, and "DISPLAY=:" sets it to ":" alone.
    for (const QString& entry : setting.environment) {
        const qsizetype equals = entry.indexOf('=');
        if (equals < 0)
            qunsetenv(entry.toLocal8Bit());
        else
            qputenv(entry.left(equals).toLocal8Bit(), entry.mid(equals + 1).toLocal8Bit());
    }
    const movara::testing::ProgramRun run = movara::testing::RunProgram(program, arguments);
    // Restores the caller's environment. A variable that was unset or empty is removed.
    for (int i = 0; i < 4; ++i)
        if (saved[i].isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], saved[i]);
    return run;
}

TEST(NoDisplay, TheProgramsSayItInOneLineAndEnd) {
    // Two distinct unused numbers: one with no server at all, and one for the refusing server.
    const int free = FreeDisplayNumber(90);
    const int refusing = FreeDisplayNumber(free + 1);
    ASSERT_GE(free, 0);
    RefusingXServer server(refusing);
    QTemporaryDir runtime;

    std::vector<Setting> settings = {
        {"nothing set", {}},
        {"no X server", {QString("DISPLAY=:%1").arg(free)}},
        {"no such screen name", {"DISPLAY=:"}},
        {"no compositor", {"WAYLAND_DISPLAY=wayland-gone", "XDG_RUNTIME_DIR=" + runtime.path()}},
        {"X chosen, none set", {"QT_QPA_PLATFORM=xcb"}},
    };
    // The refusing case runs only where the fake server could bind.
    if (server.listening())
        settings.push_back({"X server refuses", {QString("DISPLAY=:%1").arg(refusing)}});

    struct Program {
        QString path;
        QStringList arguments;
    };
    const Program programs[] = {{qEnvironmentVariable("MOVARA_BINARY"), {}},
                                {qEnvironmentVariable("TALLYREP_BINARY"), {"/nonexistent/VUZUZEV.STT"}}};
    for (const Program& program : programs) {
        // The file name after the last '/', which each program must put at the start of its one
        // error line.
        const QString name = program.path.section('/', -1);
        for (const Setting& setting : settings) {
            SCOPED_TRACE(name.toStdString() + ", " + setting.name);
            const movara::testing::ProgramRun run = RunWithout(program.path, program.arguments, setting);
            // The program must end by itself with status 1.
            EXPECT_EQ(run.exitCode, 1) << "-1: crashed or did not end";
            // Exactly one newline, together with the check at the end, makes the message a single
            // line.
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.startsWith(name.toUtf8() + ": ")) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith('\n'));
        }
    }
}

// Packagers and scripts ask where no display exists; the answer touches no settings.
TEST(NoDisplay, HelpAndVersionNeedNone) {
    // The temporary folder provides the configuration folders that are checked for emptiness at
    // the end.
    movara::testing::TempFolder folder;
    for (const QString& program : {qEnvironmentVariable("MOVARA_BINARY"), qEnvironmentVariable("TALLYREP_BINARY")}) {
        const QByteArray name = program.section('/', -1).toUtf8();
        for (const char* option : {"--help", "--version"}) {
            SCOPED_TRACE(name.toStdString() + " " + option);
            // Every display variable is cleared, as in "nothing set".
            const movara::testing::ProgramRun run = RunWithout(program, {option}, {"nothing set", {}});
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            // The version answer is the program name, a space and kProgramVersion. The help answer
            // starts with "Usage: " and names the program on its first line.
            if (qstrcmp(option, "--version") == 0)
                EXPECT_EQ(run.out, name + ' ' + movara::kProgramVersion + '\n');
            else
                EXPECT_TRUE(run.out.startsWith("Usage: ") && run.out.split('\n').first().contains(name))
                    << run.out.toStdString();
        }
    }
    // Answering help or version must write nothing into either configuration folder.
    EXPECT_TRUE(QDir(folder.configDir()).isEmpty());
    EXPECT_TRUE(QDir(folder.xdgConfigHome()).isEmpty());
}

TEST(NoDisplay, TheReportsCommandLineNeedsNone) {
    const movara::testing::ProgramRun run =
        RunWithout(qEnvironmentVariable("TALLYREP_BINARY"), {"--counts", "/nonexistent/VUZUZEV.STT"}, {"", {}});
    EXPECT_EQ(run.exitCode, 1);  // the tracker cannot be read, which is the report's own answer
    // The report fails for its own reason, so its message must not mention a display.
    EXPECT_FALSE(run.err.contains("display")) << run.err.toStdString();
}

}  // namespace
