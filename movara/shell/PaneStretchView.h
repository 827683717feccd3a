#pragma once
// What the stretch player drives in a window that shows the exercise in a StretchPane:
// the pane's controls. The window adds its step buttons and its session state.
#include "movara/playback/StretchView.h"
#include "movara/shell/StretchPane.h"

namespace movara::shell {

class PaneStretchView : public playback::StretchView {
public:
    QWidget* picAni() override {
        return pane_->picAni();
    }
    void setAnimationVisible(bool visible) override {
        pane_->setAnimationVisible(visible);
    }
    void setTitle(const QString& text) override {
        pane_->setTitle(text);
    }
    void setInfo(const QString& text) override {
        pane_->setInfo(text);
    }
    void showNotice(const QString& text) override {
        pane_->showNotice(text);
    }
    void hideNotice() override {
        pane_->hideNotice();
    }

protected:
    // The window's pane, made by the window before the player first draws.
    explicit PaneStretchView(StretchPane* pane) : pane_(pane) {}

    StretchPane* pane_;
};

}  // namespace movara::shell
