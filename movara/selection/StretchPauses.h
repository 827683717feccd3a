#pragma once
// The pause lengths that the stretch selection edits, by stretch number, kept apart from
// the catalogue until they are stored. A pause belongs to the stretch, not to its place
// in the order.
#include <array>

namespace movara::platform {
class ProfileFile;
}
namespace movara::playback {
class StretchCatalogue;
struct StretchEntry;
}  // namespace movara::playback

namespace movara::selection {

// The exercise holds somewhere, so its pause length means something.
bool CanPause(const playback::StretchEntry& entry);

class StretchPauses {
public:
    // The current pause of every offered stretch.
    explicit StretchPauses(const playback::StretchCatalogue& catalogue);

    // Seconds as typed; 0 for a stretch number outside 1 … 99.
    int seconds(int stretchNumber) const;
    // Ignored for a stretch number outside 1 … 99.
    void set(int stretchNumber, int seconds);
    // Every offered stretch gets its pause as the exercise file gives it.
    void resetToDefaults(const playback::StretchCatalogue& catalogue);

    // Each stretch that can pause takes its length, held to 1 … 600 seconds (what the
    // exercise reader accepts), into the catalogue and the settings file ("PauseAni",
    // "Vuzuzev<n>"), where the next start reads it back.
    void store(playback::StretchCatalogue& catalogue, platform::ProfileFile& settingsFile) const;

private:
    std::array<int, 100> seconds_{};
};

}  // namespace movara::selection
