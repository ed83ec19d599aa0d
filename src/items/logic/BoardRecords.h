// The records of a list of the board's item views, walked in the list's order without copying it: what the
// board's rule logics read (counts, matches, searches) with neither the view's header nor its widgets. It
// walks the live list it was made from, under that list's contract (ItemsIndex): a caller that spawns or
// destroys while walking copies the records it needs first.
#pragma once

#include "items/logic/ItemRecordOf.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace Items::Logic {

class BoardRecords {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Data::BoardItem;
        using difference_type = std::ptrdiff_t;
        using pointer = Data::BoardItem*;
        using reference = Data::BoardItem&;

        Iterator() = default;
        explicit Iterator(Refs::ItemRefs* const* at) : _at(at) {}
        Data::BoardItem& operator*() const { return *RecordOf(*_at); }
        Data::BoardItem* operator->() const { return RecordOf(*_at); }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_at;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._at == b._at; }

    private:
        Refs::ItemRefs* const* _at = nullptr;
    };

    explicit BoardRecords(const std::vector<Refs::ItemRefs*>& views) : _views(&views) {}

    Iterator begin() const { return Iterator(_views->data()); }
    Iterator end() const { return Iterator(_views->data() + _views->size()); }
    size_t size() const { return _views->size(); }
    bool empty() const { return _views->empty(); }

private:
    const std::vector<Refs::ItemRefs*>* _views;
};

} // namespace Items::Logic
