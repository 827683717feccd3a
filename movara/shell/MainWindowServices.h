#pragma once
// What the main window works with. All of it is made by the start-up and outlives the window.
#include <QString>

#include "movara/scheduler/BreakWait.h"

namespace movara {
class LangTable;
struct Settings;
struct SettingsStorage;
}  // namespace movara
namespace movara::playback {
class StretchCatalogue;
}
namespace movara::sound {
class SoundPlayer;
}
namespace movara::platform {
class ActiveWindow;
class AnimationDevice;
class Clock;
class DesktopNotifications;
class HelpViewer;
class IdleInhibitors;
class InputActivity;
class LoginStart;
class MessageBoxes;
class TrayIcon;
}  // namespace movara::platform

namespace movara::shell {

struct MainWindowServices {
    Settings& settings;
    SettingsStorage& storage;
    const LangTable& lang;
    // The stretch selection stores the user's pauses in it.
    playback::StretchCatalogue& catalogue;
    const platform::Clock& clock;
    sound::SoundPlayer& sound;
    platform::AnimationDevice& animation;
    platform::ActiveWindow& activeWindow;
    platform::MessageBoxes& messageBoxes;
    platform::HelpViewer& help;
    // Keyboard and mouse input, sampled every 5 seconds.
    platform::InputActivity& input;
    // Other programs keeping the desktop from going idle (a film playing).
    platform::IdleInhibitors& inhibitors;
    // The icon in the notification area, and the balloon prompt as a desktop notification.
    platform::TrayIcon& tray;
    platform::DesktopNotifications& notifications;
    // What makes a due break wait: a full-screen window, a meeting, do-not-disturb.
    scheduler::BusySources busy;
    // The desktop's entry that starts the program at log-in, which the options switch.
    platform::LoginStart& loginStart;
    // The program folder: exercises, sounds, help; no trailing separator.
    QString programDirectory;
    // Frame mode: the animation's frame number shows under it.
    bool ShowFrame = false;
};

}  // namespace movara::shell
