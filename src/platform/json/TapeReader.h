// The record reader over a token tape: fills a record straight from checked text, with the reader's rules of
// Fields.h and the very results and complaints of reading the text's tree (Read in Fields.h, which stays the
// reference). Where the tree differs from the text it came from, the reader follows the tree: of repeated
// keys in one object the last value counts, at the place of the first, and members are read in declaration
// order whatever their order in the text.
#pragma once

#include "platform/json/FieldTable.h"
#include "platform/json/FieldTraits.h"
#include "platform/json/JsonText.h"
#include "platform/json/Tape.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::json::detail {

// Where the reader is, kept on the stack as the reading goes down; ReadErrors gets the path only when there
// is something to complain about.
struct PathLink {
    const PathLink* parent;
    PathSegment segment;
};

void SetPath(ReadErrors& errors, const PathLink* path);
void Complain(ReadErrors& errors, const PathLink* path, std::string_view what);
void Complain(ReadErrors& errors, const PathLink* path, std::string_view what, const Tape::Token& found);

template <class T> void ReadTape(const Tape& tape, uint32_t at, T& value, ReadErrors& errors, const PathLink* path);

// Runs read one level down, at link. Should it throw, the path is left where it went wrong, as the tree
// reader leaves it, for the top-level complaint.
template <class Read> void AtLink(ReadErrors& errors, const PathLink& link, Read read) {
    try {
        read();
    } catch (...) {
        if (errors.path.empty())
            SetPath(errors, &link);
        throw;
    }
}

template <class T> void ReadChild(const Tape& tape, uint32_t at, T& value, ReadErrors& errors, const PathLink& link) {
    AtLink(errors, link, [&] { ReadTape<T>(tape, at, value, errors, &link); });
}

// Which member of an object each field reads: the value token of the last member with its name.
class MemberSlots {
public:
    static constexpr uint32_t None = UINT32_MAX;

    MemberSlots(const Tape& tape, uint32_t object, const FieldTable& table) {
        const uint32_t count = table.Count();
        _slots = _local;
        if (count > LocalCount) {
            _heap.resize(count);
            _slots = _heap.data();
        }
        for (uint32_t i = 0; i < count; ++i)
            _slots[i] = None;
        std::string scratch;
        uint32_t expected = 0;
        const uint32_t end = tape.At(object).next;
        for (uint32_t key = object + 1; key < end;) {
            const uint32_t member = key + 1;
            const uint32_t field = table.Find(tape.StringOf(tape.At(key), scratch), expected);
            if (field != FieldTable::NotFound)
                _slots[field] = member;
            key = tape.At(member).next;
        }
    }
    MemberSlots(const MemberSlots&) = delete;
    MemberSlots& operator=(const MemberSlots&) = delete;

    uint32_t operator[](uint32_t field) const { return _slots[field]; }

private:
    static constexpr uint32_t LocalCount = 48;
    uint32_t* _slots;
    uint32_t _local[LocalCount];
    std::vector<uint32_t> _heap;
};

struct TapeReadVisitor {
    const Tape& tape;
    const FieldTable& table;
    const MemberSlots& slots;
    ReadErrors& errors;
    const PathLink* path;
    uint32_t next = 0;
    template <class F> void operator()(std::string_view name, F& field) {
        const uint32_t i = next++;
        if (i >= table.Count())
            return;
        const uint32_t member = slots[table.FirstOfName(i)];
        if (member == MemberSlots::None)
            return;
        const PathLink link{path, {name, 0}};
        ReadChild<F>(tape, member, field, errors, link);
    }
};

template <class I>
bool ReadTapeInteger(const Tape& tape, const Tape::Token& token, I& value, ReadErrors& errors, const PathLink* path) {
    if (token.kind != Tape::Kind::Number) {
        Complain(errors, path, "expected an integer", token);
        return false;
    }
    const Tape::Number number = tape.NumberOf(token);
    if (number.type == Tape::Number::Type::Unsigned) {
        if (std::in_range<I>(number.unsignedValue)) {
            value = static_cast<I>(number.unsignedValue);
            return true;
        }
    } else if (number.type == Tape::Number::Type::Signed) {
        if (std::in_range<I>(number.signedValue)) {
            value = static_cast<I>(number.signedValue);
            return true;
        }
    } else {
        Complain(errors, path, "expected an integer", token);
        return false;
    }
    Complain(errors, path, "integer out of range");
    return false;
}

// One member of a map, read as the tree reader reads it: the key's place is entered before the key is parsed
// and the entry made.
template <class T>
void ReadTapeMapEntry(const Tape& tape, std::string_view text, uint32_t member, T& value, ReadErrors& errors,
                      const PathLink* path) {
    const PathLink link{path, {text, 0}};
    AtLink(errors, link, [&] {
        typename T::key_type key{};
        if (ParseKey(text, key)) {
            typename T::mapped_type entry{};
            ReadTape<typename T::mapped_type>(tape, member, entry, errors, &link);
            value.insert_or_assign(std::move(key), std::move(entry));
        } else {
            Complain(errors, &link, "key is not a number in range");
        }
    });
}

// A map's members as its tree holds them: each key text once, at its first place, with its last value.
template <class T>
void ReadTapeMapByTree(const Tape& tape, uint32_t object, T& value, ReadErrors& errors, const PathLink* path) {
    std::vector<std::pair<std::string, uint32_t>> members;
    std::unordered_map<std::string, size_t> placeOf;
    std::string scratch;
    const uint32_t end = tape.At(object).next;
    for (uint32_t key = object + 1; key < end;) {
        const uint32_t member = key + 1;
        std::string text(tape.StringOf(tape.At(key), scratch));
        const auto [it, added] = placeOf.try_emplace(text, members.size());
        if (added)
            members.emplace_back(std::move(text), member);
        else
            members[it->second].second = member;
        key = tape.At(member).next;
    }
    for (const auto& [text, member] : members)
        ReadTapeMapEntry(tape, text, member, value, errors, path);
}

// Maps are written in key order, so their keys usually come strictly rising, which also means no key text
// repeats: then the members are read as they come. Otherwise the reading starts over the tree's way.
template <class T>
void ReadTapeMap(const Tape& tape, uint32_t object, T& value, ReadErrors& errors, const PathLink* path) {
    const size_t mark = errors.Mark();
    const auto less = value.key_comp();
    std::string scratch;
    const uint32_t end = tape.At(object).next;
    for (uint32_t key = object + 1; key < end;) {
        const uint32_t member = key + 1;
        const std::string_view text = tape.StringOf(tape.At(key), scratch);
        const PathLink link{path, {text, 0}};
        bool inOrder = true;
        AtLink(errors, link, [&] {
            typename T::key_type parsed{};
            inOrder = ParseKey(text, parsed) && (value.empty() || less(std::prev(value.end())->first, parsed));
            if (!inOrder)
                return;
            typename T::mapped_type entry{};
            ReadTape<typename T::mapped_type>(tape, member, entry, errors, &link);
            value.emplace_hint(value.end(), std::move(parsed), std::move(entry));
        });
        if (!inOrder) {
            errors.Rewind(mark);
            value.clear();
            ReadTapeMapByTree(tape, object, value, errors, path);
            return;
        }
        key = tape.At(member).next;
    }
}

template <class T> void ReadTape(const Tape& tape, uint32_t at, T& value, ReadErrors& errors, const PathLink* path) {
    const Tape::Token& token = tape.At(at);
    if constexpr (Nullable<T>) {
        using Element = std::remove_cvref_t<decltype(*value)>;
        if (token.kind == Tape::Kind::Null) {
            value.reset();
            return;
        }
        if (!value) {
            if constexpr (IsOptional<T>::value)
                value.emplace();
            else if constexpr (IsSharedPtr<T>::value)
                value = std::make_shared<Element>();
            else
                value = std::make_unique<Element>();
        }
        ReadTape<Element>(tape, at, *value, errors, path);
    } else if (token.kind == Tape::Kind::Null) {
        return;
    } else if constexpr (Record<T>) {
        if (token.kind != Tape::Kind::Object)
            return Complain(errors, path, "expected an object", token);
        const FieldTable& table = FieldTableOf(value);
        const MemberSlots slots(tape, at, table);
        TapeReadVisitor visitor{tape, table, slots, errors, path};
        value.Fields(visitor);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (token.kind != Tape::Kind::True && token.kind != Tape::Kind::False)
            return Complain(errors, path, "expected true or false", token);
        value = token.kind == Tape::Kind::True;
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        if (ReadTapeInteger(tape, token, number, errors, path))
            value = static_cast<T>(number);
    } else if constexpr (Integer<T>) {
        ReadTapeInteger(tape, token, value, errors, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (token.kind != Tape::Kind::Number)
            return Complain(errors, path, "expected a number", token);
        if constexpr (std::is_same_v<T, float>) {
            if (!tape.FloatOf(token, value))
                Complain(errors, path, "number out of range");
        } else {
            value = static_cast<T>(tape.NumberOf(token).AsDouble());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (token.kind != Tape::Kind::String)
            return Complain(errors, path, "expected a string", token);
        tape.AssignString(token, value);
    } else if constexpr (IsVector<T>::value) {
        if (token.kind != Tape::Kind::Array)
            return Complain(errors, path, "expected an array", token);
        value.clear();
        value.reserve(token.length);
        size_t i = 0;
        for (uint32_t element = at + 1; element < token.next; element = tape.At(element).next, ++i) {
            typename T::value_type read{};
            const PathLink link{path, {{}, i}};
            ReadChild<typename T::value_type>(tape, element, read, errors, link);
            value.push_back(std::move(read));
        }
    } else if constexpr (IsMap<T>::value) {
        if (token.kind != Tape::Kind::Object)
            return Complain(errors, path, "expected an object", token);
        value.clear();
        ReadTapeMap(tape, at, value, errors, path);
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
    }
}

// Fills record from a tape as FromTree fills it from the tape's tree.
template <class T> bool FromTape(const Tape& tape, T& record, std::string* error) {
    ReadErrors errors;
    const Tape::Token& top = tape.At(0);
    if (top.kind == Tape::Kind::Null)
        return true;
    if (top.kind != Tape::Kind::Object) {
        Complain(errors, nullptr, "top level is not an object", top);
        return errors.Report(error);
    }
    try {
        ReadTape<T>(tape, 0, record, errors, nullptr);
    } catch (const std::exception& e) {
        errors.Add(e.what());
    }
    return errors.Report(error);
}

} // namespace platform::json::detail
