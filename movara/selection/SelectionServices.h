#pragma once
// What every selection dialog uses of the program around it.
namespace movara {
class LangTable;
struct Settings;
struct SettingsStorage;
}  // namespace movara
namespace movara::platform {
class MessageBoxes;
}

namespace movara::selection {

struct SelectionServices {
    const LangTable& language;
    // Shows the dialog itself, its messages and the windows it opens.
    platform::MessageBoxes& messageBoxes;
    Settings& settings;
    // OK saves the settings here; the program folder is found here too.
    SettingsStorage& storage;
};

}  // namespace movara::selection
