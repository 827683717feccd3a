/*
 * Fills one window's named widgets with the texts of a language table. It first queues the
 * window's own widgets by key, each with a role taken from its widget class. It then gives each
 * table entry for the window to the next waiting widget of that key, and the widget's role decides
 * what is set.
 */
#include "common/ui/ApplyLanguage.h"

#include "common/STR_LANG.h"
#include "common/ui/ControlArray.h"
#include "common/ui/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <deque>
#include <optional>

namespace movara {

namespace {

enum class Role { Label, Image, Command, Option, Frame, TextBox };

// This many twips are added to the measured text width when an option button is fitted.
constexpr int fittingMarginTwips = 350;

bool showsPicture(const QLabel& label) {
    return label.objectName().startsWith(QLatin1String("img"), Qt::CaseInsensitive) || !label.pixmap().isNull() ||
           label.movie() != nullptr;
}

// Check boxes and radio buttons are QAbstractButtons too, so they are tested before the command
// case.
std::optional<Role> roleOf(QWidget& widget) {
    if (const auto* label = qobject_cast<QLabel*>(&widget))
        return showsPicture(*label) ? Role::Image : Role::Label;
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        return Role::Option;
    if (qobject_cast<QAbstractButton*>(&widget))
        return Role::Command;
    if (qobject_cast<QGroupBox*>(&widget))
        return Role::Frame;
    if (qobject_cast<QLineEdit*>(&widget) || qobject_cast<QTextEdit*>(&widget) ||
        qobject_cast<QPlainTextEdit*>(&widget))
        return Role::TextBox;
    return std::nullopt;
}

struct Control {
    QWidget* widget;
    Role role;
};

QString shownText(const QString& text) {
    QString shown = text;
    return shown.replace(QString::fromLatin1(CRLF), QString::fromLatin1(LF));
}

void setText(const Control& control, const QString& text) {
    QWidget* widget = control.widget;
    // A label in the Image role matches no branch and keeps its picture.
    if (auto* label = qobject_cast<QLabel*>(widget); label && control.role == Role::Label)
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(text);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->setPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->setPlainText(text);
}

void fitWidth(QWidget& control, QLabel& measureLabel, const QString& text) {
    measureLabel.setText(text);
    measureLabel.adjustSize();
    const QRect old = control.geometry();
    const int width = measureLabel.width() + TwipsToPixels(fittingMarginTwips, control);
    const QVariant alignment = control.property("Alignment");
    // When the Alignment property is present, it alone decides the side; layout direction counts
    // only without it.
    const bool boxOnTheRight =
        alignment.isValid() ? alignment.toInt() == 1 : control.layoutDirection() == Qt::RightToLeft;
    const bool growsLeft = boxOnTheRight && control.property("Tag").toString() != QLatin1String("Left");
    // Growing left moves x back by the added width. For example, x 100 with width 120 fitted to
    // 170 becomes x 50, so the right edge stays at 220.
    control.setGeometry(growsLeft ? old.x() - (width - old.width()) : old.x(), old.y(), width, old.height());
}

}  // namespace

void ApplyLanguage(const LangTable& table, QWidget& form, QLabel* measureLabel) {
    const QString formKey = form.objectName().toLower();
    // An empty table or an unnamed window gives no key to look up, so nothing changes.
    if (table.isEmpty() || formKey.isEmpty())
        return;

    // Controls not yet given a text, by key, in the window's order.
    QHash<QString, std::deque<Control>> waiting;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // findChildren also returns widgets inside child top-level windows; those windows have
        // their own keys, so their widgets are skipped here.
        if (widget->window() != &form || widget->objectName().isEmpty())
            continue;
        if (const std::optional<Role> role = roleOf(*widget))
            waiting[LanguageKeyOf(widget->objectName())].push_back({widget, *role});
    }

    for (const qsizetype position : table.entriesOf(formKey)) {
        const LangEntry& entry = table.entries()[static_cast<size_t>(position)];
        const QString text = shownText(entry.Text);
        if (entry.ControlKey == formKey) {
            form.setWindowTitle(text);
            continue;
        }
        const auto found = waiting.find(entry.ControlKey);
        // Entries with no widget of their key, or beyond the widgets of that key, are dropped.
        if (found == waiting.end() || found->empty())
            continue;
        const Control control = found->front();
        found->pop_front();
        if (control.role != Role::Image)
            setText(control, text);
        if (control.role == Role::Option && measureLabel)
            fitWidth(*control.widget, *measureLabel, text);
        // The tooltip is set for every role, so an entry's tooltip replaces any tooltip the widget
        // had.
        control.widget->setToolTip(entry.ToolTip);
    }
}

}  // namespace movara
