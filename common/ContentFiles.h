#pragma once
// Content files (exercises, sounds, pictures) come from a system whose file names ignore
// letter case, so they are found in any letter case and named as they are spelled on disk.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace movara {

// The extensions of sound files, in the order in which a picture's sound is looked for.
inline constexpr std::array<QLatin1String, 3> kSoundFileExtensions = {QLatin1String(".wma"), QLatin1String(".mp3"),
                                                                      QLatin1String(".wav")};

// True when the name ends in a sound file's extension, in any letter case.
bool IsSoundFileName(QStringView name);

// The files of one folder, listed once and found by name in any letter case. The exact
// spelling wins; of several names that differ only in case, the first by character code.
class FolderInAnyCase {
public:
    explicit FolderInAnyCase(const QString& folder);
    // The file's path as spelled on disk; empty when the folder holds no file of that name.
    QString filePath(const QString& fileName) const;

private:
    QString folder_;
    QHash<QString, QStringList> namesByFoldedName_;
};

// The path with its file name as spelled on disk; empty when no file has that name in any case.
QString FileInAnyCase(const QString& path);

// The path of the parent's subfolder of that name, as spelled on disk; empty when there is none.
QString SubfolderInAnyCase(const QString& parent, const QString& name);

}  // namespace movara
