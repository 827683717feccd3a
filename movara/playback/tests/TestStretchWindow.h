/*
 * Implements StretchView with plain widgets the tests can read back: title, info and notice
 * labels, previous and next buttons, and an animation widget. Besides showing things, it records
 * what the player asked for: each notice in order, a count of ClearHold calls, and an inSession
 * flag that tests set to end the session. All widgets are children of the window, so Qt deletes
 * them with it.
 */
#pragma once
// A window with the controls the stretch player drives, standing in for the main window.
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include "movara/playback/StretchView.h"

namespace movara::playback {

class TestStretchWindow final : public QWidget, public StretchView {
public:
    // The notice label starts hidden, so a test sees it hidden until the player shows a notice.
    TestStretchWindow() {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* control :
             {static_cast<QWidget*>(lblTitle), picAni_, static_cast<QWidget*>(lblStanding),
              static_cast<QWidget*>(lblInfo), static_cast<QWidget*>(cmdPrev), static_cast<QWidget*>(cmdNext)})
            layout->addWidget(control);
        picAni_->setObjectName("picAni");
        // The animation widget gets a nonzero minimum size, which the shipped-animation test opens
        // its device on.
        picAni_->setMinimumSize(128, 96);
        lblStanding->hide();
    }

    QWidget* picAni() override {
        return picAni_;
    }
    void setAnimationVisible(bool visible) override {
        picAni_->setVisible(visible);
    }
    void setTitle(const QString& text) override {
        lblTitle->setText(text);
    }
    void setInfo(const QString& text) override {
        lblInfo->setText(text);
    }
    // Showing a notice both updates the label and appends the text to notices.
    void showNotice(const QString& text) override {
        lblStanding->setText(text);
        lblStanding->show();
        notices << text;
    }
    void hideNotice() override {
        lblStanding->hide();
    }
    void setPrevEnabled(bool enabled) override {
        cmdPrev->setEnabled(enabled);
    }
    void setNextEnabled(bool enabled) override {
        cmdNext->setEnabled(enabled);
    }
    void repaintWindow() override {
        repaint();
    }
    bool IsInSession() const override {
        return inSession;
    }
    // ClearHold only counts calls, so tests can check when the player releases a hold.
    void ClearHold() override {
        ++holdsCleared;
    }

    // Read through IsInSession; a test sets it to false to end the session during a notice.
    bool inSession = true;
    int holdsCleared = 0;
    QStringList notices;  // every notice shown, in order

    QLabel* lblTitle = new QLabel(this);
    QLabel* lblInfo = new QLabel(this);
    QLabel* lblStanding = new QLabel(this);
    QPushButton* cmdPrev = new QPushButton(QStringLiteral("<"), this);
    QPushButton* cmdNext = new QPushButton(QStringLiteral(">"), this);

private:
    // Kept private; the player and tests reach it through picAni().
    QWidget* picAni_ = new QWidget(this);
};

}  // namespace movara::playback
