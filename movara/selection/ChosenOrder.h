#pragma once
// The chosen items of a selection dialog in their order, as its right-hand list shows
// them. Every row carries a text and a number; the list always ends with an end entry
// (empty text, number 0) that cannot be removed or moved. A row added while the end
// entry is selected goes to the end, and the end entry stays selected, so that repeated
// adds append in turn.
#include <QString>
#include <vector>

namespace movara::selection {

struct ListRow {
    QString text;
    int number = 0;

    bool operator==(const ListRow&) const = default;
};

class ChosenOrder {
public:
    // capacity: how many items the order holds at most, the end entry not counted.
    explicit ChosenOrder(int capacity);

    // The items followed by the end entry.
    const std::vector<ListRow>& rows() const {
        return rows_;
    }
    int itemCount() const {
        return static_cast<int>(rows_.size()) - 1;
    }
    bool full() const {
        return itemCount() >= capacity_;
    }
    // The selected row; -1 when none.
    int selected() const {
        return selected_;
    }
    // A row outside the list selects none.
    void select(int row);
    bool endEntrySelected() const {
        return selected_ == itemCount();
    }
    // The number of the selected row; 0 for the end entry or when none is selected.
    int selectedNumber() const;

    // Inserts the row in front of the selected row (the first row when none is
    // selected) and selects it, unless it went directly in front of the end entry.
    // Gives the row's place, or -1 when the order is full.
    int insert(ListRow row);
    // Removes the selected row unless it is the end entry, and selects the row that
    // takes its place. Gives the removed row's place, or -1 when nothing was removed.
    int removeSelected();
    // Swap the selected item with its neighbour; false when it has none to swap with
    // (the first or last item, the end entry, no selection).
    bool moveSelectedUp();
    bool moveSelectedDown();
    // The order becomes these items (the first `capacity` of them) and the end entry,
    // with the first row selected.
    void assign(std::vector<ListRow> items);
    // The items' numbers in order.
    std::vector<int> numbers() const;
    // For numbers that are places in a compact list: after the entry `removed` has gone,
    // every item number above it is one less.
    void closeGap(int removed);

private:
    int capacity_;
    std::vector<ListRow> rows_;
    int selected_ = 0;
};

}  // namespace movara::selection
