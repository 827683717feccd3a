#pragma once
// The exercise file "STRTCHnn.dat": a 1,092-byte head (enciphered display name and
// description, play seconds) followed by a complete AVI file.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace movara::playback {

inline constexpr int kNameFieldSize = 64;
inline constexpr int kDescriptionFieldSize = 1024;
inline constexpr int kStretchHeadSize = kNameFieldSize + kDescriptionFieldSize + 4;
inline constexpr int kHighestStretchNumber = 99;

// The head of an exercise file, texts deciphered (key kStretchKey) but otherwise as stored.
struct StretchHead {
    std::string name;         // kNameFieldSize bytes
    std::string description;  // kDescriptionFieldSize bytes, settings trailer included
    int32_t playSeconds = 0;
};

// "STRTCH07.dat" for 7: the bare file name of an exercise number (1 … 99).
QString StretchFileName(int stretchNumber);
// The stretch number of a bare file name of that form, in any letter case; 0 for any other name.
int StretchNumberOfFileName(const QString& fileName);

// The head in the first kStretchHeadSize bytes, deciphered; none when there are fewer.
std::optional<StretchHead> DecodeStretchHead(std::string_view bytes);

// Reads only the head; none when the file cannot be opened or is shorter than the head.
std::optional<StretchHead> ReadStretchHead(const QString& exerciseFile);

// The head as stored: fields padded with blanks to their sizes (longer ones cut), enciphered.
std::string EncodeStretchHead(const StretchHead& head);

// Writes head + animation bytes to a new file at target. False (and no file left) on failure.
bool WriteStretchFile(const QString& target, const StretchHead& head, const QString& animationFile);

// Copies the animation (everything after the head) to target. False when the exercise
// file cannot be read or target cannot be written; a partly written target is removed.
bool CopyAnimation(const QString& exerciseFile, const QString& target);

// Copies the animation to a new temporary ".avi" file and returns its path; empty
// (and no temporary file left behind) when the exercise file cannot be read.
QString ExtractAnimation(const QString& exerciseFile);

}  // namespace movara::playback
