#pragma once
// What the selection dialogs' OK writes into the settings record. Each keeps the saved
// position of its list (CurrentSeq, CurrentImageSeq, CurrentSound) within the new list.
#include <QString>
#include <vector>

namespace movara {
struct Settings;
}
namespace movara::playback {
class StretchCatalogue;
}

namespace movara::selection {

// The stretch order: these stretch numbers, or when there are none, every installed
// stretch in catalogue order.
void StoreStretchOrder(Settings& settings, const playback::StretchCatalogue& catalogue,
                       const std::vector<int>& stretchNumbers);

// The message-image order (image numbers; empty stays empty), the filter of the image
// dialog, and the count of images the numbers refer to, so that the next start keeps the order.
void StoreImageOrder(Settings& settings, const std::vector<int>& imageNumbers, int filter, int imageCount);

// The sound list, every sound looped.
void StoreSoundList(Settings& settings, const std::vector<QString>& soundFiles);

}  // namespace movara::selection
