#include "movara/shell/TrayTip.h"

#include "common/STR_LANG.h"

namespace movara::shell {

QString TrayTipForMinutes(int minutes, const LangTable& lang) {
    if (minutes == 1)
        return GetLangText(lang, QStringLiteral("TrayTipOneMinute"));
    if (minutes <= 60)
        return QString::number(minutes) + QLatin1Char(' ') + GetLangText(lang, QStringLiteral("TrayTipLeft"));
    const QString hoursAndMinutes =
        QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return hoursAndMinutes + QLatin1Char(' ') + GetLangText(lang, QStringLiteral("TrayTipTime"));
}

QString TrayTipWaiting(const LangTable& lang) {
    const QString tip = GetLangText(lang, QStringLiteral("TrayTipWaiting"));
    // The icon must not go silent about a break held back.
    return tip.isEmpty() ? QStringLiteral("A break is waiting until you are free") : tip;
}

QString TrayTipIdle(const LangTable& lang) {
    const QString tip = GetLangText(lang, QStringLiteral("TrayTip"));
    // Without a language file the icon still says whose it is.
    return tip.isEmpty() ? QStringLiteral("Movara") : tip;
}

}  // namespace movara::shell
