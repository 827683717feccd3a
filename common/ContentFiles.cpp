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
    const QString& onDisk = found->contains(fileName) ? fileName : found->first();
    return QDir(folder_).filePath(onDisk);
}

QString FileInAnyCase(const QString& path) {
    if (Exist(path))
        return path;
    const QFileInfo wanted(path);
    return FolderInAnyCase(wanted.path()).filePath(wanted.fileName());
}

}  // namespace movara
