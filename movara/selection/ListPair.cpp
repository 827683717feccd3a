/*
 * Lays out the two lists and their buttons in a grid and keeps the right list in step with a
 * ChosenOrder, which decides every insert, removal and move while the widget only mirrors the
 * result. Each change goes to the model first, then to the list under a QSignalBlocker so
 * currentRowChanged cannot feed the half-changed list back into order_.select, and then to a
 * single showSelection. User selections flow the other way: currentRowChanged on the right list
 * calls order_.select. Clicks, row changes and focus on either list all end in rowShown, which
 * tells the dialog which list to describe.
 */
#include "movara/selection/ListPair.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/AccessibleName.h"
#include "movara/selection/DialogParts.h"

namespace movara::selection {

namespace {

// Room for most stretches' names; a longer name scrolls.
constexpr int kListCharacters = 28;
// Twelve text rows high; together with kListCharacters this gives each list its minimum size.
constexpr int kListRows = 12;
// The order's end entry shows no text; a screen reader still needs a word for the row
// where new items go.
constexpr char kEndRowName[] = "End of the list";

}  // namespace

ListPair::ListPair(const ListPairTexts& texts, int capacity, QWidget* parent)
    : QWidget(parent),
      order_(capacity),
      lblLeft_(new QLabel(QString::fromLatin1(texts.left), this)),
      lstLeft_(newList("lstLeft")),
      cmdFromLeft_(NamedButton("cmdFromLeft", ">", this)),
      cmdFromRight_(NamedButton("cmdFromRight", "<", this)),
      lblRight_(new QLabel(QString::fromLatin1(texts.right), this)),
      lstRight_(newList("lstRight")),
      cmdUp_(NamedButton("cmdUp", "", this)),
      cmdDown_(NamedButton("cmdDown", "", this)),
      middle_(new QVBoxLayout) {
    lblLeft_->setObjectName(QStringLiteral("lblLeft"));
    lblRight_->setObjectName(QStringLiteral("lblRight"));
    lblLeft_->setBuddy(lstLeft_);
    lblRight_->setBuddy(lstRight_);
    cmdUp_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdDown_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    cmdUp_->setToolTip(QString::fromLatin1(texts.upToolTip));
    cmdDown_->setToolTip(QString::fromLatin1(texts.downToolTip));

    // The stretch added after these two buttons must stay the last item of middle_, because
    // addMiddleButton inserts in front of it.
    middle_->addWidget(cmdFromLeft_);
    middle_->addWidget(cmdFromRight_);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(cmdUp_);
    arrows->addWidget(cmdDown_);
    arrows->addStretch();
    middle_->addStretch();

    // Column 1 holds the transfer buttons between the lists; column 3 holds the arrows beside the
    // right list.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblLeft_, 0, 0);
    layout->addWidget(lblRight_, 0, 2);
    layout->addWidget(lstLeft_, 1, 0);
    layout->addLayout(middle_, 1, 1);
    layout->addWidget(lstRight_, 1, 2);
    layout->addLayout(arrows, 1, 3);

    connect(cmdFromLeft_, &QPushButton::clicked, this, &ListPair::fromLeft);
    connect(cmdFromRight_, &QPushButton::clicked, this, &ListPair::fromRight);
    connect(cmdUp_, &QPushButton::clicked, this, &ListPair::moveUp);
    connect(cmdDown_, &QPushButton::clicked, this, &ListPair::moveDown);
    connect(lstLeft_, &QListWidget::itemDoubleClicked, this, &ListPair::fromLeft);
    connect(lstRight_, &QListWidget::itemDoubleClicked, this, &ListPair::fromRight);
    connect(lstLeft_, &QListWidget::currentRowChanged, this, [this] { showSelection(ListSide::Left); });
    // itemClicked as well as currentRowChanged, so a click on the row that is already current
    // shows it again.
    connect(lstLeft_, &QListWidget::itemClicked, this, [this] { showSelection(ListSide::Left); });
    // Only the right list reports its row to order_; the left selection is read from lstLeft_
    // whenever it is needed.
    connect(lstRight_, &QListWidget::currentRowChanged, this, [this](int row) {
        order_.select(row);
        showSelection(ListSide::Right);
    });
    connect(lstRight_, &QListWidget::itemClicked, this, [this] { showSelection(ListSide::Right); });
}

QListWidget* ListPair::newList(const char* name) {
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics metrics = list->fontMetrics();
    list->setMinimumSize(metrics.averageCharWidth() * kListCharacters, metrics.height() * kListRows);
    // Focus events of both lists reach eventFilter, so tabbing into a list shows its selection.
    list->installEventFilter(this);
    return list;
}

void ListPair::setAvailable(std::vector<ListRow> rows) {
    available_ = std::move(rows);
    // Filling the list emits no row changes; nothing is shown until the caller calls
    // showSelection.
    const QSignalBlocker blocker(lstLeft_);
    lstLeft_->clear();
    for (const ListRow& row : available_)
        lstLeft_->addItem(row.text);
    lstLeft_->setCurrentRow(available_.empty() ? -1 : 0);
}

void ListPair::setOrder(std::vector<ListRow> items) {
    order_.assign(std::move(items));
    const QSignalBlocker blocker(lstRight_);
    lstRight_->clear();
    for (const ListRow& row : order_.rows())
        lstRight_->addItem(row.text);
    // ChosenOrder always ends with the end entry, so the last row gets the spoken name kEndRowName
    // in place of its empty text.
    lstRight_->item(lstRight_->count() - 1)->setData(Qt::AccessibleTextRole, QString::fromLatin1(kEndRowName));
    lstRight_->setCurrentRow(order_.selected());
}

void ListPair::closeGap(int removed) {
    order_.closeGap(removed);
}

std::optional<ListRow> ListPair::selectedAvailable() const {
    const int row = lstLeft_->currentRow();
    // Covers -1 for no selection as well as a row the list has but available_ lacks.
    if (row < 0 || row >= static_cast<int>(available_.size()))
        return std::nullopt;
    return available_[static_cast<size_t>(row)];
}

int ListPair::lastShownNumber() const {
    if (lastShown_ == ListSide::Right)
        return order_.selectedNumber();
    const std::optional<ListRow> row = selectedAvailable();
    return row ? row->number : 0;
}

void ListPair::setOrderRowMaker(std::function<std::optional<ListRow>(const ListRow&)> maker) {
    orderRowMaker_ = std::move(maker);
}

void ListPair::addMiddleButton(QPushButton& button) {
    // The item before the stretch is the last button so far, and the new button goes between it
    // and the stretch. For example, with ">", "<" and the stretch, count is 3, previous is "<" at
    // 1, and the new button is inserted at 2.
    QWidget* previous = middle_->itemAt(middle_->count() - 2)->widget();
    middle_->insertWidget(middle_->count() - 1, &button);
    setTabOrder(previous, &button);
}

void ListPair::nameForAssistiveTechnology() {
    lstLeft_->setAccessibleName(AccessibleNameFromLabel(*lblLeft_));
    lstRight_->setAccessibleName(AccessibleNameFromLabel(*lblRight_));
    // A button without a tooltip keeps the name it takes from its caption.
    for (QPushButton* button : {cmdFromLeft_, cmdFromRight_, cmdUp_, cmdDown_})
        if (!button->toolTip().isEmpty())
            button->setAccessibleName(button->toolTip());
}

void ListPair::showSelection(ListSide side) {
    lastShown_ = side;
    emit rowShown(side);
}

void ListPair::fromLeft() {
    const std::optional<ListRow> available = selectedAvailable();
    if (!available || order_.full())
        return;
    // A maker can turn a row down by returning nothing.
    const std::optional<ListRow> row = orderRowMaker_ ? orderRowMaker_(*available) : available;
    if (!row)
        return;
    const int place = order_.insert(*row);
    if (place < 0)
        return;
    {
        const QSignalBlocker blocker(lstRight_);
        // The selection is taken from order_, which stays on the end entry when the row went
        // directly in front of it. For example, with A, B and the end entry selected at row 2, C
        // goes in at 2 and the selection moves to 3, still the end entry.
        lstRight_->insertItem(place, row->text);
        lstRight_->setCurrentRow(order_.selected());
    }
    showSelection(ListSide::Right);
}

void ListPair::fromRight() {
    // Read before the removal, because afterwards the selected row is a different one.
    const int number = order_.selectedNumber();
    const int place = order_.removeSelected();
    if (place < 0)
        return;
    // The row that moves up into the freed place (at the latest the end entry) is selected in the
    // model and then in the list.
    order_.select(place);
    {
        const QSignalBlocker blocker(lstRight_);
        // takeItem only releases the item, so it is deleted here.
        delete lstRight_->takeItem(place);
        lstRight_->setCurrentRow(place);
    }
    // The number was read before the removal, so listeners learn which item left.
    emit removedFromOrder(number);
    showSelection(ListSide::Right);
}

void ListPair::moveUp() {
    if (!order_.moveSelectedUp())
        return;
    // After an up move the selection is one row higher, so the moved row came from selected() + 1.
    showMovedRow(order_.selected() + 1);
}

void ListPair::moveDown() {
    if (!order_.moveSelectedDown())
        return;
    showMovedRow(order_.selected() - 1);
}

void ListPair::showMovedRow(int from) {
    {
        const QSignalBlocker blocker(lstRight_);
        // Taking the moved item from its old place and inserting it at its new one swaps it with
        // its neighbour, exactly as the model did.
        lstRight_->insertItem(order_.selected(), lstRight_->takeItem(from));
        lstRight_->setCurrentRow(order_.selected());
    }
    showSelection(ListSide::Right);
}

bool ListPair::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on in either case, so the list still takes the focus.
    if (event->type() == QEvent::FocusIn && (watched == lstLeft_ || watched == lstRight_))
        showSelection(watched == lstLeft_ ? ListSide::Left : ListSide::Right);
    return QWidget::eventFilter(watched, event);
}

}  // namespace movara::selection
