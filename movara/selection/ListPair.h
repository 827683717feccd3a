#pragma once
// The two lists that every selection dialog is built around: what is available on the
// left, the chosen items in their order on the right (see ChosenOrder), the buttons that
// copy a left row into the order (">", or a double click on it), remove a row from it
// ("<", or a double click on it) and move a row up and down.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "movara/selection/ChosenOrder.h"

class QBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace movara::selection {

enum class ListSide { Left, Right };

// The built-in texts of one dialog's pair.
struct ListPairTexts {
    const char* left;
    const char* right;
    const char* upToolTip;
    const char* downToolTip;
};

class ListPair final : public QWidget {
    Q_OBJECT

public:
    // capacity: the most items the order takes.
    ListPair(const ListPairTexts& texts, int capacity, QWidget* parent);

    // The left list's rows; its first row is selected and shown.
    void setAvailable(std::vector<ListRow> rows);
    const std::vector<ListRow>& available() const {
        return available_;
    }
    // The order becomes these items and the end entry; its first row is selected and shown.
    void setOrder(std::vector<ListRow> items);
    const ChosenOrder& order() const {
        return order_;
    }
    // For numbers that are places in a compact list (see ChosenOrder::closeGap).
    void closeGap(int removed);

    // The selected left row; none when the left list has no selection.
    std::optional<ListRow> selectedAvailable() const;
    // The list the user clicked (or a selection from code showed) last.
    ListSide lastShown() const {
        return lastShown_;
    }
    // The number of the selected row of the list shown last; 0 for none and for the end entry.
    int lastShownNumber() const;

    // Shows what the selection of that list means, as a click on it does (see rowShown).
    void showSelection(ListSide side);

    // How a copied left row enters the order; the row itself unless set. An empty result adds nothing.
    void setOrderRowMaker(std::function<std::optional<ListRow>(const ListRow& available)> maker);
    // A further button under "<".
    void addMiddleButton(QPushButton& button);
    // Names the lists after their labels and the picture buttons after their tooltips,
    // once the window's language has been applied.
    void nameForAssistiveTechnology();

    void fromLeft();
    void fromRight();
    void moveUp();
    void moveDown();

signals:
    // A row of that list was clicked or selected from code, or the list took the focus:
    // the dialog shows what that selection means (preview, pause, Play).
    void rowShown(ListSide side);
    // An item left the order; its number is given.
    void removedFromOrder(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* newList(const char* name);
    // After a move: the row now at the selection came from that place.
    void showMovedRow(int from);

    std::vector<ListRow> available_;
    ChosenOrder order_;
    std::function<std::optional<ListRow>(const ListRow&)> orderRowMaker_;
    ListSide lastShown_ = ListSide::Left;

    // In the order Tab visits them: the left list, its buttons, the order and its arrows.
    QLabel* lblLeft_;
    QListWidget* lstLeft_;
    QPushButton* cmdFromLeft_;
    QPushButton* cmdFromRight_;
    QLabel* lblRight_;
    QListWidget* lstRight_;
    QPushButton* cmdUp_;
    QPushButton* cmdDown_;
    QBoxLayout* middle_;
};

}  // namespace movara::selection
