#pragma once
// "Select Directory": the desktop's folder chooser, starting in a given folder.
#include <QFileDialog>

namespace movara {
class LangTable;
}

namespace movara::selection {

class frmDirPicker final : public QFileDialog {
public:
    frmDirPicker(const LangTable& language, const QString& startFolder, QWidget* parent);

    // The folder chosen with OK; empty when the picker was cancelled.
    QString PickedDirectory() const;
};

}  // namespace movara::selection
