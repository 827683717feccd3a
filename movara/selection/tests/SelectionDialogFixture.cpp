/*
 * Helpers that drive a selection dialog the way a user would. open shows and activates the dialog,
 * the click helpers send real mouse events to points computed from each control's geometry, rows
 * reads list texts, and writeBitmap writes real bitmaps into the temporary folder.
 */
#include "movara/selection/tests/SelectionDialogFixture.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace movara::selection::testing {

SelectionDialogFixture::SelectionDialogFixture() : settings_(fixture_.load()) {
    // The program folder exists before any test writes or reads files in it.
    QDir().mkpath(fixture_.folder.programDir());
}

void SelectionDialogFixture::open(std::unique_ptr<QDialog> dialog) {
    dialog_ = std::move(dialog);
    dialog_->show();
    dialog_->activateWindow();
    // Clicks sent before the window is active could go astray, so the test fails here if
    // activation does not happen.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
}

void SelectionDialogFixture::click(const char* button) const {
    auto& pressed = control<QAbstractButton>(QString::fromLatin1(button));
    // A check box or option button on its box, which a layout may leave far from the middle.
    const bool box = pressed.inherits("QCheckBox") || pressed.inherits("QRadioButton");
    // A check box or option button is clicked half its height in from the left edge, which lands
    // on its indicator. Other buttons are clicked at their centre.
    QTest::mouseClick(&pressed, Qt::LeftButton, {},
                      box ? QPoint(pressed.height() / 2, pressed.height() / 2) : pressed.rect().center());
}

void SelectionDialogFixture::clickRow(const char* name, int row) const {
    QListWidget& shown = list(name);
    const QRect place = shown.visualItemRect(shown.item(row));
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, place.center());
}

void SelectionDialogFixture::doubleClickRow(const char* name, int row) const {
    QListWidget& shown = list(name);
    const QPoint centre = shown.visualItemRect(shown.item(row)).center();
    // A single click first selects the row, so the double click that follows acts on it.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(shown.viewport(), Qt::LeftButton, {}, centre);
}

QStringList SelectionDialogFixture::rows(const char* name) const {
    QStringList texts;
    const QListWidget& shown = list(name);
    for (int i = 0; i < shown.count(); ++i)
        texts << shown.item(i)->text().mid(1);
    return texts;
}

QString SelectionDialogFixture::writeBitmap(const QString& relative, int width, int height) const {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = fixture_.folder.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    // The format is given explicitly, so a name ending in .DAT or .jpg still holds a bitmap.
    EXPECT_TRUE(picture.save(path, "BMP")) << path.toStdString();
    return path;
}

}  // namespace movara::selection::testing
