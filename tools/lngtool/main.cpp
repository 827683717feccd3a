// lngtool: language files for translators.
//   lngtool encode SOURCE.txt OUT.LNG   enciphers a text into a language file
//   lngtool decode IN.LNG               prints the deciphered body, byte for byte
//   lngtool dump IN.LNG                 prints the entries as the programs read them
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <string_view>

#include "common/LanguageFileCodec.h"
#include "common/STR_LANG.h"
#include "tools/lngtool/LanguageDump.h"

namespace {

using movara::LanguageFileBody;
using movara::LanguageFileStatus;

// Exit codes: 0 for success, 1 when a file step fails, 2 when the command line does not fit the
// usage.
constexpr int failed = 1;
constexpr int misused = 2;

// Returns failed, so callers can write return complain(...).
int complain(const QString& message) {
    std::fprintf(stderr, "lngtool: %s\n", qPrintable(message));
    return failed;
}

bool writeToStdout(const QByteArray& bytes) {
    QFile out;
    // Succeeds only if the handle opens, every byte is written and the flush succeeds. QFile
    // leaves stdout itself open.
    return out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

int encode(const QString& sourcePath, const QString& outPath) {
    QFile source(sourcePath);
    // Checked before opening, so a missing file gets its own message.
    if (!source.exists())
        return complain(QStringLiteral("%1: no such file").arg(sourcePath));
    if (!source.open(QIODevice::ReadOnly))
        return complain(QStringLiteral("%1: cannot be read: %2").arg(sourcePath, source.errorString()));
    const QByteArray body = source.readAll();
    // QSaveFile writes to a temporary file and replaces outPath only on commit, so a failed write
    // leaves any earlier file untouched.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(movara::EncipherLanguageFile(body)) < 0 || !out.commit())
        return complain(QStringLiteral("%1: cannot be written: %2").arg(outPath, out.errorString()));
    return 0;
}

// The body of a language file, or a message on stderr.
bool readBody(const QString& path, QByteArray& body) {
    // Each read status becomes either the body or one message on stderr.
    const LanguageFileBody file = movara::ReadLanguageFile(path);
    switch (file.status) {
        case LanguageFileStatus::Read:
            body = file.body;
            return true;
        case LanguageFileStatus::Missing:
            complain(QStringLiteral("%1: no such file").arg(path));
            return false;
        case LanguageFileStatus::Unreadable:
            complain(QStringLiteral("%1: cannot be read").arg(path));
            return false;
        case LanguageFileStatus::WrongMarker:
            complain(
                QStringLiteral("%1: not a language file (its first three bytes do not decipher to EAP)").arg(path));
            return false;
    }
    // Reached only for a status value outside the four cases.
    return false;
}

int decode(const QString& path) {
    QByteArray body;
    if (!readBody(path, body))
        return failed;
    return writeToStdout(body) ? 0 : complain(QStringLiteral("cannot write to standard output"));
}

int dump(const QString& path) {
    QByteArray body;
    if (!readBody(path, body))
        return failed;
    movara::LangTable table;
    // The parse reads the deciphered bytes through a view over body.
    table.parse(std::string_view(body.constData(), static_cast<size_t>(body.size())));
    return writeToStdout(movara::lngtool::DumpLanguageTable(table))
               ? 0
               : complain(QStringLiteral("cannot write to standard output"));
}

constexpr const char* kUsage =
    "usage: lngtool encode SOURCE.txt OUT.LNG\n"
    "       lngtool decode IN.LNG\n"
    "       lngtool dump IN.LNG\n"
    "dump prints one line per entry: form, control, text, tooltip, separated by tabs;\n"
    "inside a field \\\\, \\r, \\n and \\t stand for backslash, CR, LF and tab.\n";

int usage() {
    std::fputs(kUsage, stderr);
    // Usage goes to stderr here and ends with code 2; the help option prints the same text to
    // stdout and ends with 0.
    return misused;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("encode, decode or dump"));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("the command's files"),
                                 QStringLiteral("FILE…"));
    // parse, unlike process, reports unknown options back here instead of ending the program, so
    // they get the message and usage with code 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        complain(parser.errorText());
        return usage();
    }
    if (parser.isSet(help)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    // value(0) gives empty text when no command was given, which matches none of the commands
    // below.
    const QString command = arguments.value(0);
    // Each command needs exactly its own number of files; any other count, or an unknown command,
    // falls through to usage.
    if (command == QLatin1String("encode") && arguments.size() == 3)
        return encode(arguments.at(1), arguments.at(2));
    if (command == QLatin1String("decode") && arguments.size() == 2)
        return decode(arguments.at(1));
    if (command == QLatin1String("dump") && arguments.size() == 2)
        return dump(arguments.at(1));
    return usage();
}
