#pragma once
// "Select Messages": which message pictures follow a break and in which order: the
// pictures of the program folder and the birds of the bird-song folder. A filter narrows
// what the left list offers; the order is never filtered. OK stores the order and the
// filter; Cancel and the close box change nothing.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "movara/selection/SelectionServices.h"

class QPushButton;
class QRadioButton;

namespace movara::selection {

class ListPair;
class PicturePreview;
enum class ListSide;

// Shows a bird's picture with its song, modally over owner: the bird's ".jpg" with its folder.
using PlayBirdSong = std::function<void(QWidget& owner, const QString& birdPicture)>;

class frmSelectSplash final : public QDialog {
public:
    static constexpr int kFilterCount = 3;  // all, the ergonomics hints, the bird songs

    frmSelectSplash(const SelectionServices& services, PlayBirdSong playBirdSong, QWidget* parent = nullptr);

    // False when there is no message picture at all.
    bool HasImages() const {
        return !images_.isEmpty();
    }

    void accept() override;

private:
    QWidget* buildFilterFrame();
    int filter() const;
    void fillLeftList();
    void showRow(ListSide side);
    void cmdPlay_Click();
    void cmdReset_Click();
    bool isBird(int imageNumber) const;
    QString nameOf(int imageNumber) const;

    SelectionServices services_;
    PlayBirdSong playBirdSong_;
    QStringList images_;  // image n at n - 1

    ListPair* pair_;
    PicturePreview* preview_;
    QPushButton* cmdPlay_;
    std::array<QRadioButton*, kFilterCount> optShow_{};
};

// Shows the dialog modally over owner; when there is no message picture, says so instead.
void SelectMessages(const SelectionServices& services, const PlayBirdSong& playBirdSong, QWidget& owner);

}  // namespace movara::selection
