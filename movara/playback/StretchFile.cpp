/*
 * Reads and writes exercise files: a fixed-size head, then the animation bytes. The name and
 * description fields are cut or blank-padded to their sizes and passed through Encrypt2 with
 * kStretchKey both when decoding and encoding. The play seconds follow as four bytes, written
 * little-endian. The animation is never parsed: copyRest streams it in 4096-byte pieces, into a
 * QSaveFile (WriteStretchFile, CopyAnimation) that replaces its target only on commit, or into a
 * temporary file (ExtractAnimation) that is removed when copying fails.
 */
#include "movara/playback/StretchFile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <array>

#include "common/CipherKeys.h"
#include "common/UtilityLibrary.h"
#include "platform/SystemPaths.h"

namespace movara::playback {

namespace {

constexpr qint64 kCopyPieceSize = 4096;

std::string fixedField(const std::string& text, int size) {
    // substr cuts longer text, and resize pads shorter text with blanks: "Neck" at size 64 becomes
    // "Neck" plus 60 blanks.
    std::string field = text.substr(0, static_cast<size_t>(size));
    field.resize(static_cast<size_t>(size), ' ');
    return field;
}

bool copyRest(QFile& source, QIODevice& target) {
    std::array<char, kCopyPieceSize> piece{};
    for (;;) {
        // read gives -1 on error and 0 at the end. A short write to the target also ends with
        // false so the caller can cancel.
        const qint64 got = source.read(piece.data(), kCopyPieceSize);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (target.write(piece.data(), got) != got)
            return false;
    }
}

bool copyAnimationInto(const QString& exerciseFile, QIODevice& target) {
    QFile source(exerciseFile);
    // A file exactly the head's size copies nothing and succeeds.
    if (!source.open(QIODevice::ReadOnly) || source.size() < kStretchHeadSize || !source.seek(kStretchHeadSize))
        return false;
    return copyRest(source, target);
}

}  // namespace

QString StretchFileName(int stretchNumber) {
    // Two digits with a leading zero: 7 gives STRTCH07.dat, and 42 gives STRTCH42.dat.
    return QStringLiteral("STRTCH%1.dat").arg(stretchNumber, 2, 10, QLatin1Char('0'));
}

int StretchNumberOfFileName(const QString& fileName) {
    // Compares against each generated name instead of parsing digits, so "strtch7.dat" or
    // "STRTCH00.dat" gives 0.
    for (int n = 1; n <= kHighestStretchNumber; ++n)
        if (fileName.compare(StretchFileName(n), Qt::CaseInsensitive) == 0)
            return n;
    return 0;
}

std::optional<StretchHead> DecodeStretchHead(std::string_view bytes) {
    if (bytes.size() < static_cast<size_t>(kStretchHeadSize))
        return std::nullopt;
    StretchHead head;
    head.name = std::string(bytes.substr(0, kNameFieldSize));
    head.description = std::string(bytes.substr(kNameFieldSize, kDescriptionFieldSize));
    head.playSeconds = CVL(bytes.substr(kNameFieldSize + kDescriptionFieldSize, 4));
    Encrypt2(head.name, kStretchKey);
    Encrypt2(head.description, kStretchKey);
    return head;
}

std::optional<StretchHead> ReadStretchHead(const QString& exerciseFile) {
    QFile file(exerciseFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::array<char, kStretchHeadSize> bytes{};
    const qint64 got = file.read(bytes.data(), kStretchHeadSize);
    // A failed read (-1) becomes an empty view, which DecodeStretchHead refuses like a short file.
    return DecodeStretchHead(std::string_view(bytes.data(), got > 0 ? static_cast<size_t>(got) : 0));
}

std::string EncodeStretchHead(const StretchHead& head) {
    std::string name = fixedField(head.name, kNameFieldSize);
    std::string description = fixedField(head.description, kDescriptionFieldSize);
    Encrypt2(name, kStretchKey);
    Encrypt2(description, kStretchKey);
    // Four bytes after the two fields bring the head to kStretchHeadSize.
    std::string seconds(sizeof head.playSeconds, '\0');
    qToLittleEndian(head.playSeconds, seconds.data());
    return name + description + seconds;
}

bool WriteStretchFile(const QString& target, const StretchHead& head, const QString& animationFile) {
    QFile animation(animationFile);
    if (!animation.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    // The animation is opened first, so a missing animation leaves the target untouched.
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const std::string bytes = EncodeStretchHead(head);
    if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !copyRest(animation, out)) {
        // cancelWriting discards the partial output, and an existing target stays as it was.
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool CopyAnimation(const QString& exerciseFile, const QString& target) {
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!copyAnimationInto(exerciseFile, out)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QString ExtractAnimation(const QString& exerciseFile) {
    const QString path = platform::TempFileName(QStringLiteral("avi"));
    if (path.isEmpty())
        return {};
    QFile out(path);
    // flush is checked so that bytes failing to reach the file count as a failure. The
    // short-circuit skips the copy when open fails.
    const bool copied = out.open(QIODevice::WriteOnly) && copyAnimationInto(exerciseFile, out) && out.flush();
    out.close();
    if (!copied) {
        QFile::remove(path);
        return {};
    }
    return path;
}

}  // namespace movara::playback
