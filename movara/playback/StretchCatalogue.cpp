/*
 * Builds the list of installed exercises. LoadStretchList tries every stretch file name up to
 * kHighestStretchNumber in the program folder, reads only its head, and turns it into a
 * StretchEntry through MakeStretchEntry and ParseStretchInfo. Entries keep number order but skip
 * missing files, so the catalogue index (from 1) can differ from the stretch number; indexOfNumber
 * maps a number to its index. A PauseOverride, such as PauseAniOverride reading the settings file,
 * can replace a stretch's pause length by stretch number.
 */
#include "movara/playback/StretchCatalogue.h"

#include "common/ContentFiles.h"
#include "common/TextHelpers.h"
#include "movara/playback/StretchDescription.h"
#include "movara/playback/StretchFile.h"
#include "platform/ProfileFile.h"

namespace movara::playback {

namespace {

// Stored texts are 8-bit; a NUL in a damaged field is shown as a blank.
QString displayText(std::string_view bytes) {
    // Only trailing blanks go; leading blanks stay.
    bytes = TrimmedBlanks(bytes, TrimmedEnds::TrailingOnly);
    // fromLatin1 maps each byte to one character.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).replace(QChar(u'\0'), QChar(u' '));
}

}  // namespace

PauseOverride PauseAniOverride(const platform::ProfileFile& settingsFile) {
    // The lambda captures settingsFile by reference, hence the rule that the file outlives the
    // override.
    return [&settingsFile](int stretchNumber) -> std::optional<int> {
        const int seconds =
            settingsFile.readInt(QStringLiteral("PauseAni"), NumberedName(u"Vuzuzev", stretchNumber), 0);
        // A stored 0, also the default for an absent key, means no override.
        return seconds != 0 ? std::optional<int>(seconds) : std::nullopt;
    };
}

const StretchEntry& StretchCatalogue::entry(int k) const {
    // Out-of-range k, including the 0 that indexOfNumber gives, yields the shared empty entry.
    return k >= 1 && k <= NumStretchesOnDisk() ? entries_[static_cast<size_t>(k - 1)] : empty_;
}

StretchEntry& StretchCatalogue::entry(int k) {
    if (k >= 1 && k <= NumStretchesOnDisk())
        return entries_[static_cast<size_t>(k - 1)];
    // Reset on each out-of-range call, so changes a caller made through an earlier such reference
    // do not show up in this one.
    empty_ = StretchEntry{};
    return empty_;
}

// Linear search. With duplicate numbers the first entry wins, and i + 1 turns the vector position
// into the 1-based index.
int StretchCatalogue::indexOfNumber(int stretchNumber) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].StretchNumber == stretchNumber)
            return static_cast<int>(i) + 1;
    return 0;
}

void ParseStretchInfo(int n, std::string_view descriptionField, StretchEntry& entry,
                      const PauseOverride& pauseOverride) {
    const StretchDescription parsed = SplitDescription(descriptionField);
    entry.Description = displayText(parsed.text);
    entry.Standing = parsed.settings.standing;
    entry.PausePoint1 = parsed.settings.pausePoint1;
    entry.PausePoint2 = parsed.settings.pausePoint2;
    entry.PauseSeconds = parsed.settings.pauseSeconds;
    // Keeps the file's own value, so the override can be told apart from it.
    entry.DefaultPauseSeconds = parsed.settings.pauseSeconds;
    // The override is looked up only for a positive stretch number, an exercise with at least one
    // pause point and a nonzero pause length. A trailer with both pause points 0 keeps the stored
    // PauseSeconds.
    if (n <= 0 || !pauseOverride || (entry.PausePoint1 <= 0 && entry.PausePoint2 <= 0) || entry.PauseSeconds == 0)
        return;
    const std::optional<int> seconds = pauseOverride(n);
    // An override of 45 replaces the stored length. One of 0, or outside 1 … 600, leaves it.
    if (seconds && *seconds >= 1 && *seconds <= kMaxPauseSeconds)
        entry.PauseSeconds = static_cast<uint16_t>(*seconds);
}

StretchEntry MakeStretchEntry(const StretchHead& head, const QString& exerciseFile, int stretchNumber,
                              const PauseOverride& pauseOverride) {
    StretchEntry entry;
    entry.FileName = exerciseFile;
    entry.StretchNumber = static_cast<uint16_t>(stretchNumber);
    entry.DisplayName = displayText(head.name);
    // A damaged value such as 3601 or -5 becomes 0.
    entry.PlaySeconds = head.playSeconds >= 1 && head.playSeconds <= kMaxPlaySeconds ? head.playSeconds : 0;
    ParseStretchInfo(stretchNumber, head.description, entry, pauseOverride);
    return entry;
}

std::optional<StretchEntry> ReadStretchEntry(const QString& exerciseFile, int stretchNumber,
                                             const PauseOverride& pauseOverride) {
    const std::optional<StretchHead> head = ReadStretchHead(exerciseFile);
    if (!head)
        return std::nullopt;
    return MakeStretchEntry(*head, exerciseFile, stretchNumber, pauseOverride);
}

StretchCatalogue LoadStretchList(const QString& programFolder, const PauseOverride& pauseOverride) {
    StretchCatalogue catalogue;
    const FolderInAnyCase folder(programFolder);
    for (int n = 1; n <= kHighestStretchNumber; ++n) {
        const QString path = folder.filePath(StretchFileName(n));
        // Empty when no file of that name exists in any letter case.
        if (path.isEmpty())
            continue;
        if (std::optional<StretchEntry> entry = ReadStretchEntry(path, n, pauseOverride))
            catalogue.append(std::move(*entry));
    }
    return catalogue;
}

}  // namespace movara::playback
