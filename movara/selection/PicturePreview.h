#pragma once
// The preview frame of the selection dialogs: a picture fitted into a box of fixed size,
// its proportions kept.
#include <QGroupBox>

class QLabel;

namespace movara::selection {

class PicturePreview final : public QGroupBox {
    Q_OBJECT

public:
    explicit PicturePreview(QWidget* parent);

    // Shows the bitmap (any name: the content tells the format); an empty preview when
    // its size cannot be read or it holds no picture.
    void showPicture(const QString& path);
    void clear();

signals:
    // The picture was clicked.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* box_;
    QLabel* imgPreview_;
};

}  // namespace movara::selection
