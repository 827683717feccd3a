#pragma once
// The enciphered container of a language file: a 3-byte marker that reads "EAP" once
// deciphered, then the body, deciphered as one block. Both parts use the same key,
// each starting afresh.
#include <QByteArray>
#include <QString>

namespace movara {

enum class LanguageFileStatus { Read, Missing, Unreadable, WrongMarker };

struct LanguageFileBody {
    LanguageFileStatus status = LanguageFileStatus::Missing;
    QByteArray body;  // deciphered; empty unless status is Read
};

// The bytes of a language file holding this body.
QByteArray EncipherLanguageFile(const QByteArray& body);

// The body of a language file's bytes; WrongMarker when the marker does not read "EAP".
LanguageFileBody DecipherLanguageFile(const QByteArray& fileBytes);

// Reads and deciphers a language file.
LanguageFileBody ReadLanguageFile(const QString& path);

}  // namespace movara
