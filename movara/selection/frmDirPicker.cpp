#include "movara/selection/frmDirPicker.h"

#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"

namespace movara::selection {

namespace {

// The text of one of the window's controls in the language file; the built-in one when it has none.
QString controlText(const LangTable& language, const QString& control, const QString& builtIn) {
    for (const qsizetype position : language.entriesOf(QStringLiteral("frmdirpicker"))) {
        const LangEntry& entry = language.entries()[static_cast<size_t>(position)];
        if (entry.ControlKey == control)
            return entry.Text;
    }
    return builtIn;
}

}  // namespace

frmDirPicker::frmDirPicker(const LangTable& language, const QString& startFolder, QWidget* parent)
    : QFileDialog(parent, QStringLiteral("Select Directory"), startFolder) {
    setObjectName(QStringLiteral("frmDirPicker"));
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    ApplyLanguage(language, *this);
    // The chooser names its own buttons; these are the texts it takes for them.
    setLabelText(QFileDialog::Accept, controlText(language, QStringLiteral("cmdok"), QStringLiteral("OK")));
    setLabelText(QFileDialog::Reject, controlText(language, QStringLiteral("cmdcancel"), QStringLiteral("Cancel")));
}

QString frmDirPicker::PickedDirectory() const {
    return result() == QDialog::Accepted ? selectedFiles().value(0) : QString();
}

}  // namespace movara::selection
