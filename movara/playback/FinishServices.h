#pragma once
// What the finish, message-picture and next-break windows use of the program around
// them, and the state they share with the main window.
#include <QString>
#include <functional>

namespace movara {
class LangTable;
struct Settings;
}  // namespace movara
namespace movara::platform {
class Clock;
class MessageBoxes;
}  // namespace movara::platform
namespace movara::scheduler {
class BreakClock;
}
namespace movara::sound {
class SoundPlayer;
}

namespace movara::playback {

struct FinishServices {
    const LangTable& language;
    const platform::Clock& clock;
    Settings& settings;
    std::function<void()> saveSettings;
    sound::SoundPlayer& sound;
    // Shows the message picture modally after the finish window.
    platform::MessageBoxes& messageBoxes;
    // The countdown the next-break window shows, and the minutes the finish window names.
    const scheduler::BreakClock& breakClock;
    QString programDirectory;  // no trailing separator
    // The tray menu's Open command: brings the main window back.
    std::function<void()> openMainWindow;
};

struct FinishState {
    // The window is loaded, from its construction until it closes.
    bool DoneShowing = false;
    bool NextBreakShowing = false;
    // The message picture to show after the finish window: its bare name; empty when none.
    QString CurrentImageName;
};

}  // namespace movara::playback
