#include "testing/AccessibleControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QScrollBar>
#include <QStringList>

namespace movara::testing {

namespace {

// Parts of a control that a screen reader meets as that control: a spin box's own text
// field, a list's headers and scroll bars.
bool isPartOfAControl(const QWidget& widget) {
    return qobject_cast<const QAbstractSpinBox*>(widget.parentWidget()) || qobject_cast<const QHeaderView*>(&widget) ||
           qobject_cast<const QScrollBar*>(&widget);
}

bool isControl(const QWidget& widget) {
    if (isPartOfAControl(widget))
        return false;
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
           qobject_cast<const QProgressBar*>(&widget);
}

// Pictures by what they show, or by the prefixes pictures are named with.
bool isPicture(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget);
        label && (!label->pixmap().isNull() || label->movie()))
        return true;
    const QString name = widget.objectName();
    return name.startsWith(QLatin1String("img")) || name.startsWith(QLatin1String("pic"));
}

QString nameOf(QAccessibleInterface* node) {
    return node ? node->text(QAccessible::Name).trimmed() : QString();
}

QString describe(const QWidget& widget) {
    return QStringLiteral("%1 (%2)").arg(widget.objectName(), QString::fromLatin1(widget.metaObject()->className()));
}

// A list's rows: a row without a name is read out as nothing.
void collectUnnamedRows(QAccessibleInterface& list, const QWidget& widget, QStringList& unnamed) {
    for (int i = 0; i < list.childCount(); ++i) {
        QAccessibleInterface* row = list.child(i);
        if (row && row->role() == QAccessible::ListItem && nameOf(row).isEmpty())
            unnamed << QStringLiteral("%1 row %2").arg(describe(widget)).arg(i);
    }
}

}  // namespace

QString UnnamedControls(const QWidget& window) {
    QStringList unnamed;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(&window));
    for (QWidget* widget : widgets) {
        // Another window's controls are that window's business.
        if (widget->window() != &window || !widget->isVisibleTo(&window) ||
            (!isControl(*widget) && !isPicture(*widget)))
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        if (nameOf(node).isEmpty())
            unnamed << describe(*widget);
        else if (qobject_cast<QAbstractItemView*>(widget))
            collectUnnamedRows(*node, *widget, unnamed);
    }
    return unnamed.join(QStringLiteral(", "));
}

}  // namespace movara::testing
