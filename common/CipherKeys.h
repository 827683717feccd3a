#pragma once
// The keys of the enciphered files. Changing one makes every file written with it unreadable.

namespace movara {

// Language files: the marker and the body, each enciphered afresh.
inline constexpr char kLanguageFileKey[] = "PhrasebookCipher";
// The texts of exercise files and the records of the distribution profile.
inline constexpr char kStretchKey[] = "Bend Forward!";

}  // namespace movara
