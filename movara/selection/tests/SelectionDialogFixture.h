#pragma once
// A selection dialog on fresh settings in a temporary folder, with its controls found by
// name and clicked as a user would.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <memory>

#include "common/STR_LANG.h"
#include "movara/selection/SelectionServices.h"
#include "movara/settings/Settings.h"
#include "movara/settings/tests/SettingsFixture.h"
#include "platform/fake/FakeMessageBoxes.h"

namespace movara::selection::testing {

class SelectionDialogFixture : public ::testing::Test {
protected:
    SelectionDialogFixture();

    // Shows the dialog as the user would see it.
    void open(std::unique_ptr<QDialog> dialog);
    template <typename Control>
    Control& control(const QString& name) const {
        auto* found = dialog_->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return *found;
    }
    QListWidget& list(const char* name) const {
        return control<QListWidget>(QString::fromLatin1(name));
    }
    void click(const char* button) const;
    void clickRow(const char* list, int row) const;
    void doubleClickRow(const char* list, int row) const;
    // The texts of a list's rows, without their leading blank.
    QStringList rows(const char* list) const;
    // A bitmap of that size; the name may end in anything.
    QString writeBitmap(const QString& relative, int width, int height) const;

    ::movara::testing::SettingsFixture fixture_;
    Settings settings_;
    LangTable lang_;
    platform::FakeMessageBoxes boxes_;
    SelectionServices services_{lang_, boxes_, settings_, fixture_.storage};
    std::unique_ptr<QDialog> dialog_;
};

}  // namespace movara::selection::testing
