/*
 * Orders registry key and value names for the sorted maps. naturalCompare walks both names
 * together and compares case-folded characters one by one. Where both names have a digit at the
 * same place, it compares the whole digit runs by value. RegistryNameLess breaks its ties with a
 * case-insensitive comparison.
 */
#include "platform/RegistryStore.h"

namespace movara::platform {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype digitRunEnd(const QString& text, qsizetype from) {
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

// Compares two digit runs by value: leading zeros aside, a longer run is larger.
int compareNumbers(QStringView left, QStringView right) {
    // One digit stays, so "000" shrinks to "0" rather than to nothing.
    while (left.size() > 1 && left.front() == QLatin1Char('0'))
        left = left.mid(1);
    while (right.size() > 1 && right.front() == QLatin1Char('0'))
        right = right.mid(1);
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return left.compare(right);
}

// Letter case aside, and digit runs by value.
int naturalCompare(const QString& left, const QString& right) {
    qsizetype i = 0, j = 0;
    while (i < left.size() && j < right.size()) {
        if (isDigit(left[i]) && isDigit(right[j])) {
            const qsizetype endLeft = digitRunEnd(left, i);
            const qsizetype endRight = digitRunEnd(right, j);
            // Example: "Sequence2" against "Sequence10": the letters match, then the runs "2" and
            // "10" differ in length, which gives -1.
            if (const int c =
                    compareNumbers(QStringView(left).mid(i, endLeft - i), QStringView(right).mid(j, endRight - j)))
                return c;
            i = endLeft;
            j = endRight;
            continue;
        }
        const char16_t a = left[i].toCaseFolded().unicode();
        const char16_t b = right[j].toCaseFolded().unicode();
        if (a != b)
            return a < b ? -1 : 1;
        ++i;
        ++j;
    }
    // The name that ran out first sorts first, so "Key" comes before "Key2".
    if (i < left.size())
        return 1;
    return j < right.size() ? -1 : 0;
}

}  // namespace

// Names that differ only in letter case still compare equal here, so the map keeps them as one
// key.
bool RegistryNameLess::operator()(const QString& left, const QString& right) const {
    if (const int c = naturalCompare(left, right))
        return c < 0;
    // Equal by value but spelt differently ("7" and "07"): still two names.
    return QString::compare(left, right, Qt::CaseInsensitive) < 0;
}

}  // namespace movara::platform
