#pragma once
#include <QStringList>
#include <memory>

namespace movara::platform {

// Which programs run for the user at the moment.
class RunningPrograms {
public:
    virtual ~RunningPrograms() = default;
    // True when a program of one of these names runs: the file name of its executable,
    // without folder, in any letter case. Blank names match nothing.
    virtual bool anyRunning(const QStringList& names) = 0;
};

std::unique_ptr<RunningPrograms> CreateRunningPrograms();

}  // namespace movara::platform
