#pragma once
// "Select Sounds": the sounds played during the stretches. The left list offers every
// sound file of one folder (Browse picks another); the order may hold sounds of several
// folders. OK stores the list and the folder; Cancel and the close box change nothing.
#include <QDialog>
#include <QStringList>
#include <vector>

#include "movara/selection/ChosenOrder.h"
#include "movara/selection/SelectionServices.h"

class QLabel;
class QPushButton;

namespace movara::sound {
class SoundPlayer;
}

namespace movara::selection {

class ListPair;

class frmSounds final : public QDialog {
public:
    frmSounds(const SelectionServices& services, sound::SoundPlayer& sound, QWidget* parent = nullptr);

    // Lists the sound files of this folder (blanks and one trailing separator dropped):
    // ".mp3", then ".wav", then ".wma", each by name, any letter case.
    void SetSoundPath(const QString& folder);
    // The folder the left list shows.
    const QString& SoundFolder() const {
        return soundFolder_;
    }

    void accept() override;
    void reject() override;

private:
    void cmdBrowse_Click();
    void cmdPlay_Click();
    // The order's row of a sound: its file name after the last separator.
    static ListRow rowOf(const QString& path, int number);

    SelectionServices services_;
    sound::SoundPlayer& sound_;
    QString soundFolder_;
    QStringList folderFiles_;             // the left list's files, row n at n - 1
    std::vector<QString> workingSounds_;  // the order's row n stands for entry n - 1

    QLabel* lblDir_;
    QPushButton* cmdBrowse_;  // before the lists, as Tab visits them
    ListPair* pair_;
};

// Shows the dialog modally over owner.
void SelectSounds(const SelectionServices& services, sound::SoundPlayer& sound, QWidget& owner);

}  // namespace movara::selection
