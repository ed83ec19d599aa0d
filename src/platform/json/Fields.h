// The JSON forms of records: the save form, the plain form and the reader of both, generic over one list of
// fields per record. This header is template code by necessity: every writer and the reader are
// instantiated for each record type; the non-template helpers live in JsonText.cpp. The tree forms here
// are the reference; the text entry points go the direct way, without a tree: TextWriter.h writes, Tape.h
// and TapeReader.h read, with the same results. Field type traits are in FieldTraits.h.
//
// Sections:
//   1. How a record lists its fields
//   2. The two forms and the reader's rules
//   3. Field addresses
//   4. Equality (the save form's "equals the start value")
//   5. Plain writer (tree)
//   6. Save writer (tree)
//   7. Reader (tree)
//   8. Entry points
//
// 1. A record lists its fields once, in declaration order, with a member template that works for every
//    visitor:
//
//        struct EnergyStoredData {
//            int energy = 0;
//            int64_t lastRefillTicks = 0;
//            template <class V> void Fields(V& v) {
//                v("energy", energy);
//                v("lastRefillTicks", lastRefillTicks);
//            }
//        };
//
//    The same non-const Fields serves reading and writing: writers call it through a const_cast and only
//    look at the fields. So Fields must name member fields only (no temporaries), unconditionally, in the
//    same order every time, and the constructor must give the same start values every time. A member not
//    named in Fields is in neither form.
//
//    Field types: bool, every integer type but the character types (64-bit exact), float and double
//    (shortest round-trip text), std::string, enums (their integer), records, std::vector<T>,
//    std::map<K, T> with K a std::string, integer or enum (keys as decimal text), and the nullable
//    std::optional<T>, std::shared_ptr<T>, std::unique_ptr<T>. References that lead back into the record
//    are not supported. A float that is not finite is written as null.
//
// 2. The plain form writes every field, nothing left out (null as null). The save form leaves a member out
//    exactly when reading the text without it would give the same value, so save -> load -> save gives the
//    same text and the same record:
//      - A member is left out when it equals (section 4) the value the reader would leave in it when its key
//        is absent: the value the same field has in a newly constructed record of the enclosing type. For a
//        record member that is the constructor's record, compared field by field with the same rule; a
//        record member all of whose fields are left out is left out.
//      - An element of an array or a map value is always written; a record there is compared with a newly
//        constructed record of its own type (the reader builds one for every element).
//      - A null optional or pointer member is left out when its start value is null too. When the start value
//        is not null, null is written (the one case that keeps a null), since leaving it out would read back
//        the start value. A non-null member whose start value is null is always written, as {} when all its
//        fields are left out, compared with a newly constructed record of its own type.
//    Both forms are compact and keep declaration order. The rule assumes the text is read into a newly
//    constructed record, as the reader's callers do.
//
//    The reader accepts either form: an absent key keeps the value of the record as it was constructed (or
//    as the caller passed it); unknown keys are ignored; null on a member that cannot be null reads as if
//    the key were absent; null on an optional or pointer clears it; an object on a null pointer constructs
//    the record and fills it; arrays and maps replace the whole collection. A value of the wrong type keeps
//    the field's value and is reported (error text, or the log), naming the field; the rest is still read.
#pragma once

#include "platform/json/ChangeStamp.h"
#include "platform/json/FieldTraits.h"
#include "platform/json/JsonText.h"
#include "platform/json/TapeLease.h"
#include "platform/json/TapeReader.h"
#include "platform/json/TextWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::json {

// ---- 3. Field addresses ---------------------------------------------------------------------------------
namespace detail {

// Addresses of a record's fields in visiting order, so a second record of the type can be walked in step.
// Held in place up to a record's usual number of fields: comparing or writing a record allocates nothing.
class FieldAddressList {
public:
    void push_back(const void* address) {
        if (_size < InPlace)
            _inPlace[_size] = address;
        else
            _more.push_back(address);
        ++_size;
    }
    const void* operator[](size_t i) const { return i < InPlace ? _inPlace[i] : _more[i - InPlace]; }
    size_t size() const { return _size; }

private:
    static constexpr size_t InPlace = 48;
    std::array<const void*, InPlace> _inPlace;
    size_t _size = 0;
    std::vector<const void*> _more;
};

struct AddressCollector {
    FieldAddressList& out;
    template <class F> void operator()(std::string_view, F& field) { out.push_back(&field); }
};

template <Record T> FieldAddressList FieldAddresses(const T& record) {
    FieldAddressList out;
    AddressCollector collector{out};
    Mutable(record).Fields(collector);
    return out;
}

// ---- 4. Equality ----------------------------------------------------------------------------------------

template <class T> bool Equal(const T& a, const T& b);

struct EqualVisitor {
    const FieldAddressList& other;
    size_t next = 0;
    bool equal = true;
    template <class F> void operator()(std::string_view, F& field) {
        const F& o = *static_cast<const F*>(other[next++]);
        if (equal && !Equal<F>(field, o))
            equal = false;
    }
};

// Walks two records of one type in step by where each field lies in its record, so nothing is collected
// first; a field list that names something outside the record (not a member) leaves the walk (`outside`).
template <class T> struct InStepEqualVisitor {
    const T& a;
    const T& b;
    bool equal = true;
    bool outside = false;
    template <class F> void operator()(std::string_view, F& field) {
        if (!equal || outside)
            return;
        const auto* start = reinterpret_cast<const unsigned char*>(&a);
        const auto* at = reinterpret_cast<const unsigned char*>(&field);
        if (at < start || at + sizeof(F) > start + sizeof(T)) {
            outside = true;
            return;
        }
        const F& other = *reinterpret_cast<const F*>(reinterpret_cast<const unsigned char*>(&b) + (at - start));
        if (!Equal<F>(field, other))
            equal = false;
    }
};

// Floats compare by their bits, so -0 and 0 differ (the save form must not turn one into the other).
template <class T> bool Equal(const T& a, const T& b) {
    if constexpr (Record<T>) {
        if (&a == &b)
            return true;
        // Records that carry one stamp hold the same values (ChangeStamp.h): nothing to compare.
        if constexpr (Stamped<T>)
            if (a.changeStamp.SameAs(b.changeStamp))
                return true;
        InStepEqualVisitor<T> inStep{a, b};
        Mutable(a).Fields(inStep);
        if (!inStep.outside)
            return inStep.equal;
        const FieldAddressList other = FieldAddresses(b);
        EqualVisitor visitor{other};
        Mutable(a).Fields(visitor);
        return visitor.equal;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    } else if constexpr (Scalar<T>) {
        return a == b;
    } else if constexpr (IsVector<T>::value) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Equal<typename T::value_type>(a[i], b[i]))
                return false;
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (a.size() != b.size())
            return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (!(ia->first == ib->first) || !Equal<typename T::mapped_type>(ia->second, ib->second))
                return false;
        return true;
    } else if constexpr (Nullable<T>) {
        if (!a || !b)
            return !a && !b;
        return Equal<std::remove_cvref_t<decltype(*a)>>(*a, *b);
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
        return false;
    }
}

// ---- 5. Plain writer (tree) -----------------------------------------------------------------------------

template <class T> Tree ToPlain(const T& value);

inline void AppendMember(Tree& object, std::string_view name, Tree&& value) {
    // Names within one record (or keys within one map) are unique, so no search for an existing key.
    object.get_ref<Tree::object_t&>().emplace_back(std::string(name), std::move(value));
}

struct PlainVisitor {
    Tree& object;
    template <class F> void operator()(std::string_view name, F& field) {
        AppendMember(object, name, ToPlain<F>(field));
    }
};

template <class T> Tree ToPlain(const T& value) {
    if constexpr (Record<T>) {
        Tree object = Tree::object();
        PlainVisitor visitor{object};
        Mutable(value).Fields(visitor);
        return object;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        return Tree(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToTree(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToPlain(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>)
            return Tree(static_cast<int64_t>(value));
        else
            return Tree(static_cast<uint64_t>(value));
    } else if constexpr (IsVector<T>::value) {
        Tree array = Tree::array();
        for (const auto& element : value)
            array.push_back(ToPlain<typename T::value_type>(element));
        return array;
    } else if constexpr (IsMap<T>::value) {
        Tree object = Tree::object();
        for (const auto& [key, element] : value)
            AppendMember(object, KeyText(key), ToPlain<typename T::mapped_type>(element));
        return object;
    } else if constexpr (Nullable<T>) {
        return value ? ToPlain<std::remove_cvref_t<decltype(*value)>>(*value) : Tree(nullptr);
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
        return Tree();
    }
}

// ---- 6. Save writer (tree) ------------------------------------------------------------------------------

// Writes value into out and returns true, or returns false when the member is left out. start is what the
// reader would leave in the member when its key is absent; null for array elements and map values, which
// are always written.
template <class T> bool ToSave(const T& value, const T* start, Tree& out);

struct SaveVisitor {
    const FieldAddressList& start;
    Tree& object;
    size_t next = 0;
    template <class F> void operator()(std::string_view name, F& field) {
        Tree child;
        if (ToSave<F>(field, static_cast<const F*>(start[next++]), child))
            AppendMember(object, name, std::move(child));
    }
};

template <class T> bool ToSave(const T& value, const T* start, Tree& out) {
    if constexpr (Record<T>) {
        out = Tree::object();
        const FieldAddressList startFields = FieldAddresses(start ? *start : FreshDefault<T>());
        SaveVisitor visitor{startFields, out};
        Mutable(value).Fields(visitor);
        return start == nullptr || !out.empty();
    } else if constexpr (Nullable<T>) {
        using Element = std::remove_cvref_t<decltype(*value)>;
        if (!value) {
            if (start && !*start)
                return false;
            out = nullptr;
            return true;
        }
        return ToSave<Element>(*value, start && *start ? &**start : nullptr, out);
    } else if constexpr (IsVector<T>::value || IsMap<T>::value) {
        if (start && Equal<T>(value, *start))
            return false;
        if constexpr (IsVector<T>::value) {
            out = Tree::array();
            for (const auto& element : value) {
                Tree child;
                ToSave<typename T::value_type>(element, nullptr, child);
                out.push_back(std::move(child));
            }
        } else {
            out = Tree::object();
            for (const auto& [key, element] : value) {
                Tree child;
                ToSave<typename T::mapped_type>(element, nullptr, child);
                AppendMember(out, KeyText(key), std::move(child));
            }
        }
        return true;
    } else {
        if (start && Equal<T>(value, *start))
            return false;
        out = ToPlain<T>(value);
        return true;
    }
}

// ---- 7. Reader (tree) -----------------------------------------------------------------------------------

template <class T> void Read(const Tree& json, T& value, ReadErrors& errors);

template <class I> bool ReadInteger(const Tree& json, I& value, ReadErrors& errors) {
    if (json.is_number_unsigned()) {
        const uint64_t number = json.get<uint64_t>();
        if (std::in_range<I>(number)) {
            value = static_cast<I>(number);
            return true;
        }
    } else if (json.is_number_integer()) {
        const int64_t number = json.get<int64_t>();
        if (std::in_range<I>(number)) {
            value = static_cast<I>(number);
            return true;
        }
    } else {
        errors.Add("expected an integer", &json);
        return false;
    }
    errors.Add("integer out of range");
    return false;
}

struct ReadVisitor {
    const Tree::object_t& object;
    ReadErrors& errors;
    size_t cursor = 0; // keys usually come in field order, so the search starts after the last hit
    template <class F> void operator()(std::string_view name, F& field) {
        const size_t count = object.size();
        for (size_t step = 0; step < count; ++step) {
            const size_t i = (cursor + step) % count;
            const auto& member = *(object.begin() + static_cast<std::ptrdiff_t>(i));
            if (member.first == name) {
                cursor = i + 1;
                errors.path.push_back({name, 0});
                Read<F>(member.second, field, errors);
                errors.path.pop_back();
                return;
            }
        }
    }
};

template <class T> void Read(const Tree& json, T& value, ReadErrors& errors) {
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        using Element = std::remove_cvref_t<decltype(*value)>;
        if (json.is_null()) {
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
        Read<Element>(json, *value, errors);
    } else if (json.is_null()) {
        return;
    } else if constexpr (Record<T>) {
        if (!json.is_object())
            return errors.Add("expected an object", &json);
        ReadVisitor visitor{json.get_ref<const Tree::object_t&>(), errors};
        value.Fields(visitor);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            return errors.Add("expected true or false", &json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        if (ReadInteger(json, number, errors))
            value = static_cast<T>(number);
    } else if constexpr (Integer<T>) {
        ReadInteger(json, value, errors);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number())
            return errors.Add("expected a number", &json);
        if constexpr (std::is_same_v<T, float>) {
            if (!FloatFromNumber(json.get<double>(), value))
                errors.Add("number out of range");
        } else {
            value = json.get<T>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            return errors.Add("expected a string", &json);
        value = json.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array())
            return errors.Add("expected an array", &json);
        value.clear();
        value.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            errors.path.push_back({{}, i});
            Read<typename T::value_type>(json[i], element, errors);
            errors.path.pop_back();
            value.push_back(std::move(element));
        }
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object())
            return errors.Add("expected an object", &json);
        value.clear();
        for (const auto& [text, element] : json.get_ref<const Tree::object_t&>()) {
            errors.path.push_back({text, 0});
            typename T::key_type key{};
            if (ParseKey(text, key)) {
                typename T::mapped_type entry{};
                Read<typename T::mapped_type>(element, entry, errors);
                value.insert_or_assign(std::move(key), std::move(entry));
            } else {
                errors.Add("key is not a number in range");
            }
            errors.path.pop_back();
        }
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
    }
}

} // namespace detail

// ---- 8. Entry points ------------------------------------------------------------------------------------

// The save form as a tree (for code that edits it before it is printed) and as compact text. The text is
// written directly (TextWriter.h) and is the tree's Dump byte for byte.
template <class T> Tree ToSaveTree(const T& record) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    Tree out;
    detail::ToSave<T>(record, nullptr, out);
    return out;
}
template <class T> std::string ToSaveJson(const T& record) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    detail::TextOut out(detail::ExpectedTextSize<T>());
    detail::WriteSave<T>(record, nullptr, out);
    return detail::TakeText<T>(out);
}

// The plain form: every field in declaration order, null as null.
template <class T> Tree ToPlainTree(const T& record) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    return detail::ToPlain<T>(record);
}
template <class T> std::string ToPlainJson(const T& record) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    detail::TextOut out(detail::ExpectedTextSize<T>());
    detail::WritePlain<T>(record, out);
    return detail::TakeText<T>(out);
}
// The same text written into text, reusing its memory (for a record written again and again).
template <class T> void ToPlainJson(const T& record, std::string& text) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    detail::TextOut out(std::move(text));
    detail::WritePlain<T>(record, out);
    text = detail::TakeText<T>(out);
}

// Fills record from a tree of either form. A null tree (empty text) changes nothing and succeeds; any other
// top level than an object fails. Complaints go to error, or to the log when error is null; the fields
// that could be read are filled either way. Tell "no record" apart first with HasMembers.
// The two values would give the same save and plain texts (floats by their bits).
template <class T> bool SameSavedValues(const T& a, const T& b) {
    return detail::Equal<T>(a, b);
}

template <class T> bool FromTree(const Tree& tree, T& record, std::string* error = nullptr) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    detail::ReadErrors errors;
    if (tree.is_null())
        return true;
    if (!tree.is_object()) {
        errors.Add("top level is not an object", &tree);
        return errors.Report(error);
    }
    try {
        detail::Read<T>(tree, record, errors);
    } catch (const std::exception& e) {
        errors.Add(e.what());
    }
    return errors.Report(error);
}

// Strips whitespace outside strings, parses and fills record as FromTree does, with the same result and
// complaints, but without building the tree (TapeReader.h). Compact text, as the writers make it, is read
// as it is; spread-out text is read with its blanks, or stripped first where it holds blanks JSON does not
// allow; malformed text is left to Parse for its complaint, and the record is not touched.
template <class T> bool FromJson(std::string_view text, T& record, std::string* error = nullptr) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    detail::TapeLease lease;
    detail::Tape& tape = *lease;
    if (tape.Build(text))
        return detail::FromTape(tape, record, error);
    // Spread-out text whose blanks are all JSON's own gives the tokens its stripped copy would: read it as
    // it is (the packaged tables are written so); only other text pays for the copy.
    if (tape.Build(text, true))
        return detail::FromTape(tape, record, error);
    const std::string stripped = StripWhitespace(text);
    if (tape.Build(stripped))
        return detail::FromTape(tape, record, error);
    Tree tree;
    if (!Parse(stripped, tree, error))
        return false;
    return FromTree(tree, record, error);
}

} // namespace platform::json
