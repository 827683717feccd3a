/*
 * Finds content files and folders whatever the letter case of the requested name, and returns them
 * as spelled on disk. FolderInAnyCase lists a folder once and maps each case-folded name to the
 * names that fold to it, so repeated look-ups in one folder need no further directory reads.
 * FileInAnyCase tries the exact path first and builds a one-off listing only when that fails.
 */
#include "common/ContentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/UtilityLibrary.h"

namespace movara {

bool IsSoundFileName(QStringView name) {
    return std::any_of(kSoundFileExtensions.begin(), kSoundFileExtensions.end(),
                       [name](QLatin1String extension) { return name.endsWith(extension, Qt::CaseInsensitive); });
}

FolderInAnyCase::FolderInAnyCase(const QString& folder) : folder_(folder) {
    // Without this return, QDir would treat the empty path as the current directory and list its
    // files.
    if (folder.isEmpty())
        return;
    // Hidden files (such as the "._name" copies other systems leave behind) are not content.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        namesByFoldedName_[name.toCaseFolded()].append(name);
}

QString FolderInAnyCase::filePath(const QString& fileName) const {
    const auto found = namesByFoldedName_.constFind(fileName.toCaseFolded());
    if (found == namesByFoldedName_.cend())
        return {};
    // Names that fold alike keep the listing's QDir::Name order, so without an exact match the
    // lowest by character code wins: asking for "a.WAV" with "A.wav" and "a.wav" on disk gives
    // "A.wav".
    const QString& onDisk = found->contains(fileName) ? fileName : found->first();
    return QDir(folder_).filePath(onDisk);
}

QString FileInAnyCase(const QString& path) {
    if (Exist(path))
        return path;
    const QFileInfo wanted(path);
    return FolderInAnyCase(wanted.path()).filePath(wanted.fileName());
}

QString SubfolderInAnyCase(const QString& parent, const QString& name) {
    const QDir folder(parent);
    // The exact spelling is tried first, so the usual case needs no listing.
    if (QFileInfo(folder.filePath(name)).isDir())
        return folder.filePath(name);
    const QStringList subfolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const auto found = std::find_if(subfolders.begin(), subfolders.end(), [&name](const QString& subfolder) {
        return subfolder.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == subfolders.end() ? QString() : folder.filePath(*found);
}

}  // namespace movara
