#pragma once
// "Select Stretches": which exercises a break plays, in which order, and how long each
// one holds at its pause points. OK stores the order, the pause switch and the pauses;
// Cancel and the close box change nothing.
#include <QDialog>

#include "movara/selection/SelectionServices.h"
#include "movara/selection/StretchPauses.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace movara {
class UpDown;
}
namespace movara::playback {
class StretchCatalogue;
}

namespace movara::selection {

class ListPair;
class PicturePreview;
enum class ListSide;

class frmSelect final : public QDialog {
public:
    // The catalogue takes the stored pauses on OK.
    frmSelect(const SelectionServices& services, playback::StretchCatalogue& catalogue, QWidget* parent = nullptr);

    // False when no stretch is available: the dialog has nothing to offer.
    bool HasStretches() const;
    // The pause box for stretch number n: enabled exactly when that stretch can pause,
    // showing its pause then, else 0.
    void EnablePause(int stretchNumber);

    void accept() override;

private:
    QWidget* buildPauseFrame();
    void showRow(ListSide side);
    void pauseTyped();
    void pauseFinished();
    void cmdReset_Click();
    const playback::StretchEntry* entryOf(int stretchNumber) const;

    SelectionServices services_;
    playback::StretchCatalogue& catalogue_;
    StretchPauses workingPauses_;
    bool fillingPause_ = false;  // the dialog itself is filling the pause box

    ListPair* pair_;
    PicturePreview* preview_;
    QCheckBox* chkPause_ = nullptr;
    QLabel* lblPauseFor_ = nullptr;
    QLineEdit* txtPause_ = nullptr;
    UpDown* spinPause_ = nullptr;
    QLabel* lblSeconds_ = nullptr;
};

// Shows the dialog modally over owner; when no stretch is installed, says so instead.
void SelectStretches(const SelectionServices& services, playback::StretchCatalogue& catalogue, QWidget& owner);

}  // namespace movara::selection
