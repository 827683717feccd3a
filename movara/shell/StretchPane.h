#pragma once
// The part of a window that shows the exercise being played: its title, the animation (or
// the stand/sit notice in its place), the description under it, and the frame number.
// The description wraps below the animation and never covers it: the animation keeps its
// size and the pane grows to hold the text.
#include <QWidget>

class QLabel;
class QStackedWidget;

namespace movara::shell {

class StretchPane final : public QWidget {
public:
    explicit StretchPane(QWidget* parent);

    // picAni, the widget the animation is drawn into.
    QWidget* picAni() const {
        return picAni_;
    }
    void setAnimationVisible(bool visible);
    void setTitle(const QString& text);
    void setInfo(const QString& text);
    // lblStanding, shown in the animation's place.
    void showNotice(const QString& text);
    void hideNotice();
    // lblFrame: hidden until a frame number is shown.
    void showFrame(int32_t frame);

private:
    QLabel* lblTitle_;
    QStackedWidget* aniArea_;
    QWidget* picAni_;
    QLabel* lblStanding_;
    QLabel* lblInfo_;
    QLabel* lblFrame_;
};

}  // namespace movara::shell
