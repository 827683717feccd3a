#pragma once
#include <Qt>

namespace movara {

// The frame of a dialog of fixed size: a title bar with a close button, and nothing to
// minimise or maximise.
inline constexpr Qt::WindowFlags kFixedDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace movara
