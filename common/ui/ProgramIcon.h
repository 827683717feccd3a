#pragma once
#include <QIcon>
#include <QString>

namespace movara {

// The program's icon NAME from the desktop's icon theme (an installed copy puts it
// there in every size), else the 64-pixel picture the program carries as :/NAME/NAME.png.
QIcon ProgramIcon(const QString& name);

}  // namespace movara
