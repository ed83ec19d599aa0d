// The keys of the board's item indexes: a cell of a board, and a board with an access state, a type or an
// identity. Plain values compared by all their fields. A cell key is built only through its constructor,
// which computes its hash once; the position index is looked up far more often than it changes.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstddef>
#include <functional>

namespace Items::Data {

class FieldAndPosition {
public:
    FieldAndPosition(EnumField field, Common::Vec2Int position)
        : _field(field), _position(position),
          _hash(static_cast<size_t>(static_cast<uint32_t>(position.GetHashCode())) * 31u + static_cast<size_t>(field)) {
    }

    EnumField Field() const { return _field; }
    Common::Vec2Int Position() const { return _position; }
    size_t Hash() const { return _hash; }
    friend bool operator==(const FieldAndPosition& a, const FieldAndPosition& b) {
        return a._field == b._field && a._position == b._position;
    }

private:
    EnumField _field;
    Common::Vec2Int _position;
    size_t _hash;
};

struct FieldAndAccessState {
    EnumField field = EnumField::None;
    EnumItemAccessState itemAccessState = EnumItemAccessState::None;

    friend bool operator==(const FieldAndAccessState&, const FieldAndAccessState&) = default;
    size_t Hash() const { return static_cast<size_t>(field) * 31u + static_cast<size_t>(itemAccessState); }
};

struct FieldAndTypeAndAccessState {
    EnumField field = EnumField::None;
    EnumItemType itemType = EnumItemType::None;
    EnumItemAccessState itemAccessState = EnumItemAccessState::None;

    friend bool operator==(const FieldAndTypeAndAccessState&, const FieldAndTypeAndAccessState&) = default;
    size_t Hash() const {
        return (static_cast<size_t>(field) * 31u + static_cast<size_t>(itemAccessState)) * 1021u +
               static_cast<size_t>(itemType);
    }
};

struct FieldAndTypeAndLevelAndAccessState {
    EnumField field = EnumField::None;
    ItemTypeAndLevel typeAndLevel;
    EnumItemAccessState accessState = EnumItemAccessState::None;

    friend bool operator==(const FieldAndTypeAndLevelAndAccessState&,
                           const FieldAndTypeAndLevelAndAccessState&) = default;
    size_t Hash() const {
        return (static_cast<size_t>(field) * 31u + static_cast<size_t>(accessState)) * 1021u + typeAndLevel.Hash();
    }
};

// The hash of any index key, for the board's unordered maps.
struct IndexKeyHash {
    template <class Key> size_t operator()(const Key& key) const noexcept { return key.Hash(); }
};

} // namespace Items::Data
