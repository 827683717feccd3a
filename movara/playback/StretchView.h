#pragma once
// What the stretch player needs of the main window: the controls it drives and the two
// session operations it calls. The main window implements it.
#include <QString>

class QWidget;

namespace movara::playback {

class StretchView {
public:
    virtual ~StretchView() = default;

    // picAni, the picture that hosts the animation, and whether it shows.
    virtual QWidget* picAni() = 0;
    virtual void setAnimationVisible(bool visible) = 0;
    // lblTitle and lblInfo.
    virtual void setTitle(const QString& text) = 0;
    virtual void setInfo(const QString& text) = 0;
    // lblStanding: the stand/sit notice or the notice asking to select stretches.
    virtual void showNotice(const QString& text) = 0;
    virtual void hideNotice() = 0;
    // cmdPrev and cmdNext.
    virtual void setPrevEnabled(bool enabled) = 0;
    virtual void setNextEnabled(bool enabled) = 0;
    virtual void repaintWindow() = 0;

    // The break cycle's session state, and its hold clock back to zero.
    virtual bool IsInSession() const = 0;
    virtual void ClearHold() = 0;
};

}  // namespace movara::playback
