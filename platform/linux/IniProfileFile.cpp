// Profile files read and written with SimpleIni.
#include "platform/ProfileFile.h"

// 8-bit text as it stands. The library's templates are compiled here, and only here (the
// Debian package keeps them behind SI_IMPLEMENTATION).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <limits>
#include <string>

namespace movara::platform {

namespace {

// Profile files are 8-bit text in the system's code page.
std::string eightBit(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

void loadText(CSimpleIniA& ini, const QByteArray& text) {
    ini.Reset();
    ini.SetUnicode(false);
    // Every line of a repeated key is kept, so that reads can take the first, as the
    // profile service does.
    ini.SetMultiKey(true);
    ini.LoadData(text.constData(), static_cast<size_t>(text.size()));
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One pair of double or single quotes around the whole value.
QString withoutQuotes(QString text) {
    const bool quoted = text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\'')) &&
                        text.back() == text.front();
    return quoted ? text.mid(1, text.size() - 2) : text;
}

class IniProfileFile final : public ProfileFile {
public:
    explicit IniProfileFile(QString path);
    int readInt(const QString& section, const QString& key, int defaultValue) const override;
    QString readString(const QString& section, const QString& key, const QString& defaultValue,
                       int bufferSize) const override;
    bool writeString(const QString& section, const QString& key, const QString& value) override;

private:
    // The raw value, or nothing when the key is missing.
    const char* rawValue(const QString& section, const QString& key) const;

    QString path_;
    CSimpleIniA ini_;  // section and key names without regard to letter case
};

}  // namespace

IniProfileFile::IniProfileFile(QString path) : path_(std::move(path)) {
    loadText(ini_, fileText(path_));
}

const char* IniProfileFile::rawValue(const QString& section, const QString& key) const {
    CSimpleIniA::TNamesDepend values;
    if (!ini_.GetAllValues(eightBit(section).c_str(), eightBit(key).c_str(), values) || values.empty())
        return nullptr;
    values.sort(CSimpleIniA::Entry::LoadOrder());
    return values.front().pItem;
}

int IniProfileFile::readInt(const QString& section, const QString& key, int defaultValue) const {
    const char* raw = rawValue(section, key);
    if (!raw)
        return defaultValue;
    const QByteArray value = QByteArray(raw).trimmed();
    qsizetype end = (!value.isEmpty() && (value[0] == '-' || value[0] == '+')) ? 1 : 0;
    const qsizetype digitsStart = end;
    while (end < value.size() && value[end] >= '0' && value[end] <= '9')
        ++end;
    if (end == digitsStart)
        return defaultValue;
    bool ok = false;
    const qlonglong number = value.left(end).toLongLong(&ok);
    if (!ok)  // more digits than 64 bits hold
        return value[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return static_cast<int>(
        std::clamp<qlonglong>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString IniProfileFile::readString(const QString& section, const QString& key, const QString& defaultValue,
                                   int bufferSize) const {
    const char* raw = rawValue(section, key);
    const QString value = raw ? withoutQuotes(QString::fromLocal8Bit(raw).trimmed()) : defaultValue;
    return value.left(std::max(bufferSize - 1, 0));
}

bool IniProfileFile::writeString(const QString& section, const QString& key, const QString& value) {
    // Start from the file as it is now, so that keys written elsewhere meanwhile stay.
    loadText(ini_, fileText(path_));
    // Replaces every line of a repeated key with one.
    ini_.SetValue(eightBit(section).c_str(), eightBit(key).c_str(), eightBit(value).c_str(), nullptr, true);
    std::string text;
    if (ini_.Save(text) < 0)
        return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

std::unique_ptr<ProfileFile> OpenProfileFile(const QString& path) {
    return std::make_unique<IniProfileFile>(path);
}

}  // namespace movara::platform
