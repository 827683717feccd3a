/*
 * Builds and reads the enciphered language file: a marker and a body, each passed on its own
 * through Encrypt2 with the language key. ReadLanguageFile sorts failures into Missing and
 * Unreadable before DecipherLanguageFile checks the marker.
 */
#include "common/LanguageFileCodec.h"

#include <QFile>
#include <QFileInfo>
#include <span>
#include <string_view>

#include "common/CipherKeys.h"
#include "common/UtilityLibrary.h"

namespace movara {

namespace {

constexpr std::string_view marker = "EAP";

// The bytes are taken by value, so the caller's copy is untouched; the same call serves for
// enciphering and deciphering.
QByteArray transformed(QByteArray bytes) {
    Encrypt2(std::span<char>(bytes.data(), static_cast<size_t>(bytes.size())), kLanguageFileKey);
    return bytes;
}

}  // namespace

QByteArray EncipherLanguageFile(const QByteArray& body) {
    // The body is transformed on its own, so its cipher starts afresh instead of carrying on from
    // the marker.
    return transformed(QByteArray(marker.data(), marker.size())) + transformed(body);
}

LanguageFileBody DecipherLanguageFile(const QByteArray& fileBytes) {
    const qsizetype markerSize = static_cast<qsizetype>(marker.size());
    // A file shorter than three bytes, an empty one for example, counts as WrongMarker and nothing
    // is read past its end.
    if (fileBytes.size() < markerSize ||
        transformed(fileBytes.first(markerSize)) != QByteArrayView(marker.data(), markerSize))
        return {LanguageFileStatus::WrongMarker, {}};
    return {LanguageFileStatus::Read, transformed(fileBytes.sliced(markerSize))};
}

LanguageFileBody ReadLanguageFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return {LanguageFileStatus::Missing, {}};
    QFile file(path);
    // A folder of that name exists but is not a file, so it counts as Unreadable rather than
    // Missing.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {LanguageFileStatus::Unreadable, {}};
    const QByteArray bytes = file.readAll();
    // A read error partway through counts as Unreadable instead of yielding a shortened body.
    if (file.error() != QFileDevice::NoError)
        return {LanguageFileStatus::Unreadable, {}};
    return DecipherLanguageFile(bytes);
}

}  // namespace movara
