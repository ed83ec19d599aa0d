// What the direct writers and the tape reader know about one record type, gathered once from its Fields
// visitor: the field names, their printed keys and where each name first occurs; and, for the save form,
// where the fields of the type's newly constructed record live. Built on first use and kept for the life of
// the program. The names come from whichever record is at hand, not from a newly constructed one, so a
// record whose constructor reads its own text works as with the tree reader.
#pragma once

#include "platform/json/FieldTraits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::json::detail {

class FieldTable {
public:
    static constexpr uint32_t NotFound = UINT32_MAX;

    // names in visiting order
    explicit FieldTable(std::vector<std::string> names);
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    uint32_t Count() const { return static_cast<uint32_t>(_names.size()); }
    // The member's opening as the printer writes it: the quoted name and a colon. At least 16 bytes can be
    // read from its start (TextOut::PutPadded).
    std::string_view Key(uint32_t field) const { return {_keyText.data() + _keys[field].offset, _keys[field].size}; }
    // The first field with the same name; two fields under one name read the same member.
    uint32_t FirstOfName(uint32_t field) const { return _firstOfName[field]; }

    // The first field of that name, or NotFound. next is the field expected to come next (keys usually come
    // in declaration order) and moves on past a hit.
    uint32_t Find(std::string_view name, uint32_t& next) const {
        if (next < Count() && SameName(_names[next], name))
            return _firstOfName[next++];
        return Search(name, next);
    }

private:
    // Names are short: comparing them in place beats a call to memcmp.
    static bool SameName(const std::string& a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < b.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    uint32_t Search(std::string_view name, uint32_t& next) const;

    struct Piece {
        size_t offset;
        size_t size;
    };

    std::vector<std::string> _names;
    std::string _keyText; // every key, one after the other, then padding
    std::vector<Piece> _keys;
    std::vector<uint32_t> _firstOfName;
    std::unordered_map<std::string_view, uint32_t> _byName; // only for records with many fields
};

struct NameCollector {
    std::vector<std::string>& names;
    template <class F> void operator()(std::string_view name, F&) { names.emplace_back(name); }
};

struct FreshFieldCollector {
    std::vector<const void*>& out;
    template <class F> void operator()(std::string_view, F& field) { out.push_back(&field); }
};

template <Record T> FieldTable MakeFieldTable(const T& any) {
    std::vector<std::string> names;
    NameCollector collector{names};
    Mutable(any).Fields(collector);
    return FieldTable(std::move(names));
}

// any is a record of the type, used only for its names the first time.
template <Record T> const FieldTable& FieldTableOf(const T& any) {
    static const FieldTable table = MakeFieldTable(any);
    return table;
}

// Addresses of the fields of the type's newly constructed record, in visiting order.
template <Record T> const void* const* FreshFields() {
    static const std::vector<const void*> fields = [] {
        std::vector<const void*> out;
        FreshFieldCollector collector{out};
        Mutable(FreshDefault<T>()).Fields(collector);
        return out;
    }();
    return fields.data();
}

} // namespace platform::json::detail
