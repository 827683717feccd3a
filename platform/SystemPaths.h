#pragma once
#include <QString>

namespace movara::platform {

// Where the program's files live. Each can be moved by an environment variable
// (tests and portable installs): MOVARA_PROGRAM_DIR, MOVARA_CONFIG_DIR, MOVARA_DATA_DIR, TMPDIR.

// The program folder (exercises, sounds, language files, profile): the executable's
// folder when it holds VUZUZEV.LNG (any letter case), else <prefix>/share/movara. No
// trailing separator.
QString ProgramDirectory();

// The settings folder (Vuzuzev.INI, registry.reg), created when missing, always ending in "/".
QString WindowsDirectory();

// The folder of the default tracker file, created when missing. No trailing separator.
QString DataDirectory();

// A new, empty, uniquely named file "STR….tmp" (or "STR….<extension>") in the temporary
// folder, created exclusively so that no other user can plant it. The extension may be
// given with or without its dot. Returns the full path, or an empty text when no file
// could be created.
QString TempFileName(const QString& extension = QString());

}  // namespace movara::platform
