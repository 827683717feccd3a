#pragma once
#include <QImage>
#include <QWidget>

namespace movara::platform {

// A child window that covers its parent and shows one animation frame, scaled to fit
// with its proportions kept. It follows the parent's size.
class AnimationView final : public QWidget {
public:
    explicit AnimationView(QWidget* parent);
    void setFrame(QImage frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};

}  // namespace movara::platform
