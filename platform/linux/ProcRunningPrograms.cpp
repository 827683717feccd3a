// Running programs as /proc lists them.
#include "platform/RunningPrograms.h"

#include <QString>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace movara::platform {

namespace {

namespace fs = std::filesystem;

// The kernel keeps a process's short name to this many characters.
constexpr qsizetype kShortNameLength = 15;

bool IsProcessFolder(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

QString ShortName(const fs::path& process) {
    std::ifstream file(process / "comm");
    std::string name;
    std::getline(file, name);
    return QString::fromStdString(name);
}

// The executable's file name; only a process of the same user lets it be read.
QString ExecutableName(const fs::path& process) {
    std::error_code error;
    const fs::path target = fs::read_symlink(process / "exe", error);
    if (error)
        return {};
    QString name = QString::fromStdString(target.filename().string());
    // An executable replaced while it runs (an update) is still the same program.
    name.remove(QStringLiteral(" (deleted)"));
    return name;
}

bool Matches(const QString& listed, const QString& shortName, const QString& executableName) {
    if (listed.compare(executableName, Qt::CaseInsensitive) == 0)
        return true;
    // A short name at its full length may be the start of a longer program name.
    if (shortName.size() == kShortNameLength)
        return listed.startsWith(shortName, Qt::CaseInsensitive);
    return listed.compare(shortName, Qt::CaseInsensitive) == 0;
}

class ProcRunningPrograms final : public RunningPrograms {
public:
    bool anyRunning(const QStringList& names) override {
        QStringList wanted;
        for (const QString& name : names)
            if (!name.trimmed().isEmpty())
                wanted << name.trimmed();
        if (wanted.isEmpty())
            return false;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
            if (!IsProcessFolder(entry))
                continue;
            const QString shortName = ShortName(entry.path());
            if (shortName.isEmpty())
                continue;  // gone meanwhile
            const QString executableName = ExecutableName(entry.path());
            for (const QString& listed : wanted)
                if (Matches(listed, shortName, executableName))
                    return true;
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<RunningPrograms> CreateRunningPrograms() {
    return std::make_unique<ProcRunningPrograms>();
}

}  // namespace movara::platform
