#pragma once
// The bird-song window: the birds of the bird-song folder in a list, a preview of the
// selected one, and Play, which shows the bird's picture while its song plays.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "movara/playback/FinishServices.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace movara::sound {

class frmBirdSongs final : public QDialog {
public:
    frmBirdSongs(const playback::FinishServices& services, QWidget* parent);

    // The folder held at least one bird with its song when the window loaded.
    bool HasBirds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void lstBirds_Click();
    void showPreview(const QString& imageName);
    void cmdPlay_Click();
    QString selectedImage() const;
    QString birdPath(const QString& imageName) const;

    playback::FinishServices services_;
    QStringList images_;  // the message images; the rows carry their numbers
    QListWidget* lstBirds_;
    QFrame* previewArea_;
    QLabel* imgPreview_;
    QPushButton* cmdPlay_;
    QPushButton* cmdClose_;
};

// Shows the bird-song window through runModal; when the folder holds no bird with its
// song, tells the user so instead.
void ShowBirdSongs(const playback::FinishServices& services, QWidget* parent,
                   const std::function<int(QDialog&)>& runModal);

}  // namespace movara::sound
