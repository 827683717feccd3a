#pragma once
// The distribution profile VUZUZEV.DAT in the program folder: enciphered 64-byte records
// that give starting values, switch voice or sound off and set a minimum interval.
#include <QString>
#include <string>
#include <string_view>

#include "common/TextHelpers.h"
#include "movara/settings/Settings.h"

namespace movara {

inline constexpr int kMaxProfileRecords = 64;

// Enciphers or deciphers a record (the same transformation both ways).
std::string CipherProfileRecord(std::string record);

// Reads the file's records, deciphered, into StretchInfo from index 0: as many as the
// file holds whole (at most 64). Returns the number read; 0 when the file cannot be opened.
int ReadDistributionProfile(const QString& path, Settings& settings);

// Applies the records in StretchInfo: message times, voice and sound switches and the
// minimum interval; starting interval and number of stretches only when the records were
// just read from the file.
void ApplyDistributionProfile(Settings& settings, bool recordsFromFile);

}  // namespace movara
