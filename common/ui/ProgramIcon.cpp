/*
 * Prefers the theme's icon and falls back to the bundled picture.
 */
#include "common/ui/ProgramIcon.h"

namespace movara {

QIcon ProgramIcon(const QString& name) {
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/%1/%1.png").arg(name)));
}

}  // namespace movara
