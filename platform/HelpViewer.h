#pragma once
#include <QString>

#include <memory>

namespace movara::platform {

// Opens a help file in the program the desktop uses for its kind (a browser for a page),
// started directly, never through a shell, so that no character of the path is read as
// a command.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // False when no program could be started for the file.
    virtual bool open(const QString& path) = 0;
};

// The desktop's handlers (needs a QGuiApplication).
std::unique_ptr<HelpViewer> CreateHelpViewer();

}  // namespace movara::platform
