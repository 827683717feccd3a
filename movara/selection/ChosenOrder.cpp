/*
 * ChosenOrder keeps an ordered list of chosen rows, with no more than capacity of them. An empty
 * ListRow always sits at the end as a final entry. selected_ is a row index, or -1 for none.
 * Insert, remove and the moves all act at the selection, and they never move the final entry or
 * place anything after it.
 */
#include "movara/selection/ChosenOrder.h"

#include <algorithm>
#include <utility>

namespace movara::selection {

ChosenOrder::ChosenOrder(int capacity) : capacity_(capacity), rows_{ListRow{}} {}

void ChosenOrder::select(int row) {
    // An index out of range leaves nothing selected rather than clamping.
    selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

int ChosenOrder::selectedNumber() const {
    return selected_ >= 0 ? rows_[static_cast<size_t>(selected_)].number : 0;
}

int ChosenOrder::insert(ListRow row) {
    if (full())
        return -1;
    // With nothing selected, the row goes in at the front.
    const int place = std::max(selected_, 0);
    const bool appended = place == itemCount();
    rows_.insert(rows_.begin() + place, std::move(row));
    // A row added at the end entry's place leaves the selection on the end entry again, so
    // repeated inserts append in order.
    selected_ = appended ? itemCount() : place;
    return place;
}

int ChosenOrder::removeSelected() {
    if (selected_ < 0 || endEntrySelected())
        return -1;
    const int place = selected_;
    // The selection keeps its index, so it now falls on the row that followed the removed one.
    rows_.erase(rows_.begin() + place);
    return place;
}

bool ChosenOrder::moveSelectedUp() {
    if (selected_ < 1 || endEntrySelected())
        return false;
    std::swap(rows_[static_cast<size_t>(selected_)], rows_[static_cast<size_t>(selected_ - 1)]);
    --selected_;
    return true;
}

bool ChosenOrder::moveSelectedDown() {
    if (selected_ < 0 || selected_ >= itemCount() - 1)
        return false;
    std::swap(rows_[static_cast<size_t>(selected_)], rows_[static_cast<size_t>(selected_ + 1)]);
    ++selected_;
    return true;
}

void ChosenOrder::assign(std::vector<ListRow> items) {
    // Items beyond capacity are dropped from the end before the end entry is appended.
    if (static_cast<int>(items.size()) > capacity_)
        items.resize(static_cast<size_t>(capacity_));
    rows_ = std::move(items);
    rows_.push_back(ListRow{});
    selected_ = 0;
}

std::vector<int> ChosenOrder::numbers() const {
    std::vector<int> numbers;
    for (int i = 0; i < itemCount(); ++i)
        numbers.push_back(rows_[static_cast<size_t>(i)].number);
    return numbers;
}

// Row numbers above the removed number drop by one, so removing 3 turns 4 into 3 and 5 into 4;
// lower numbers are unchanged.
void ChosenOrder::closeGap(int removed) {
    for (int i = 0; i < itemCount(); ++i) {
        int& number = rows_[static_cast<size_t>(i)].number;
        if (number > removed)
            --number;
    }
}

}  // namespace movara::selection
