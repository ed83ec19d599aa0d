// What the direct writers and the tape reader know about one record type, gathered once from its Fields
// visitor: the field names, their printed keys, where each name first occurs, and where the fields of the
// type's newly constructed record live (the save form compares against them). Built on first use and kept
// for the life of the program.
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

    // names in visiting order; fresh holds the addresses of the newly constructed record's fields, same order.
    FieldTable(std::vector<std::string> names, std::vector<const void*> fresh);
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    uint32_t Count() const { return static_cast<uint32_t>(_names.size()); }
    // The member's opening as the printer writes it: the quoted name and a colon.
    const std::string& Key(uint32_t field) const { return _keys[field]; }
    // The first field with the same name; two fields under one name read the same member.
    uint32_t FirstOfName(uint32_t field) const { return _firstOfName[field]; }
    const void* const* FreshFields() const { return _fresh.data(); }

    // The first field of that name, or NotFound. next is the field expected to come next (keys usually come
    // in declaration order) and moves on past a hit.
    uint32_t Find(std::string_view name, uint32_t& next) const;

private:
    std::vector<std::string> _names;
    std::vector<std::string> _keys;
    std::vector<uint32_t> _firstOfName;
    std::vector<const void*> _fresh;
    std::unordered_map<std::string_view, uint32_t> _byName; // only for records with many fields
};

struct FieldCollector {
    std::vector<std::string>& names;
    std::vector<const void*>& addresses;
    template <class F> void operator()(std::string_view name, F& field) {
        names.emplace_back(name);
        addresses.push_back(&field);
    }
};

template <Record T> FieldTable MakeFieldTable() {
    std::vector<std::string> names;
    std::vector<const void*> fresh;
    FieldCollector collector{names, fresh};
    Mutable(FreshDefault<T>()).Fields(collector);
    return FieldTable(std::move(names), std::move(fresh));
}

template <Record T> const FieldTable& FieldTableOf() {
    static const FieldTable table = MakeFieldTable<T>();
    return table;
}

} // namespace platform::json::detail
