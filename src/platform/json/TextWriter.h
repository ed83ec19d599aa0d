// The direct writers of both record forms: the same text Dump prints for ToPlainTree and ToSaveTree, appended
// straight to a string from the Fields visitor, with no tree in between. The rules of the two forms are the
// ones in Fields.h; printing leans on the printer's own pieces in JsonText.h, so strings and numbers come out
// byte for byte as Dump writes them. The tree writers in Fields.h stay the reference for these.
#pragma once

#include "platform/json/FieldTable.h"
#include "platform/json/FieldTraits.h"
#include "platform/json/JsonText.h"
#include "platform/json/TextOut.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::json::detail {

// ---- Text size --------------------------------------------------------------------------------------

// The size of the text last written for a record type, so the next text of it starts with room enough: a
// save grows its buffer once instead of a dozen times, which shows in the time of a large save. Only a hint.
template <Record T> std::atomic<size_t>& LastTextSize() {
    static std::atomic<size_t> size{0};
    return size;
}
template <Record T> size_t ExpectedTextSize() {
    const size_t last = LastTextSize<T>().load(std::memory_order_relaxed);
    return last + last / 4; // the plain form of a record is usually a little longer than its save form
}
template <Record T> std::string TakeText(TextOut& out) {
    std::string text = out.Take();
    LastTextSize<T>().store(text.size(), std::memory_order_relaxed);
    return text;
}

// ---- Fields of a second record, walked in step -------------------------------------------------------

// Addresses of a record's fields in visiting order, without a heap allocation for records of usual size.
// The type's newly constructed record is the usual one; its addresses are gathered once (FreshFields).
template <Record T> class FieldsOf {
public:
    explicit FieldsOf(const T& record) {
        if (&record == &FreshDefault<T>()) {
            _data = FreshFields<T>();
            return;
        }
        const FieldTable& table = FieldTableOf(record);
        const void** out = _local;
        if (table.Count() > LocalCount) {
            _heap.resize(table.Count());
            out = _heap.data();
        }
        Collector collector{out, table.Count()};
        Mutable(record).Fields(collector);
        _data = out;
    }
    FieldsOf(const FieldsOf&) = delete;
    FieldsOf& operator=(const FieldsOf&) = delete;

    const void* const* Data() const { return _data; }

private:
    static constexpr uint32_t LocalCount = 48;
    struct Collector {
        const void** out;
        uint32_t count;
        uint32_t next = 0;
        template <class F> void operator()(std::string_view, F& field) {
            if (next < count)
                out[next++] = &field;
        }
    };
    const void* const* _data = nullptr;
    const void* _local[LocalCount];
    std::vector<const void*> _heap;
};

// ---- Equality (as Equal in Fields.h: floats by their bits) --------------------------------------------

template <class T> bool Same(const T& a, const T& b);

struct SameVisitor {
    const void* const* other;
    uint32_t count;
    uint32_t next = 0;
    bool same = true;
    template <class F> void operator()(std::string_view, F& field) {
        const uint32_t i = next++;
        if (same && i < count && !Same<F>(field, *static_cast<const F*>(other[i])))
            same = false;
    }
};

template <class T> bool Same(const T& a, const T& b) {
    if constexpr (Record<T>) {
        const FieldsOf<T> other(b);
        SameVisitor visitor{other.Data(), FieldTableOf(a).Count()};
        Mutable(a).Fields(visitor);
        return visitor.same;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    } else if constexpr (Scalar<T>) {
        return a == b;
    } else if constexpr (IsVector<T>::value) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same<typename T::value_type>(a[i], b[i]))
                return false;
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (a.size() != b.size())
            return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (!(ia->first == ib->first) || !Same<typename T::mapped_type>(ia->second, ib->second))
                return false;
        return true;
    } else if constexpr (Nullable<T>) {
        if (!a || !b)
            return !a && !b;
        return Same<std::remove_cvref_t<decltype(*a)>>(*a, *b);
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
        return false;
    }
}

// ---- Plain form ---------------------------------------------------------------------------------------

template <class T> void WritePlain(const T& value, TextOut& out);

// A field's opening: a comma after the first member, then the printed key.
inline void OpenMember(const FieldTable& table, uint32_t field, std::string_view name, TextOut& out) {
    if (field > 0)
        out.Put(',');
    if (field < table.Count()) {
        out.PutPadded(table.Key(field));
    } else {
        AppendString(name, out);
        out.Put(':');
    }
}

// A map key as KeyText spells it; integer text needs no escaping.
template <class K> void WriteKey(const K& key, TextOut& out) {
    if constexpr (std::is_same_v<K, std::string>) {
        AppendString(key, out);
    } else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
        using Number = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        out.Put('"');
        if constexpr (std::is_signed_v<Number>)
            AppendInteger(static_cast<int64_t>(static_cast<Number>(key)), out);
        else
            AppendUnsigned(static_cast<uint64_t>(static_cast<Number>(key)), out);
        out.Put('"');
    } else {
        AppendString(KeyText(key), out);
    }
    out.Put(':');
}

struct PlainTextVisitor {
    const FieldTable& table;
    TextOut& out;
    uint32_t next = 0;
    template <class F> void operator()(std::string_view name, F& field) {
        OpenMember(table, next++, name, out);
        WritePlain<F>(field, out);
    }
};

template <class T> void WritePlain(const T& value, TextOut& out) {
    if constexpr (Record<T>) {
        out.Put('{');
        PlainTextVisitor visitor{FieldTableOf(value), out};
        Mutable(value).Fields(visitor);
        out.Put('}');
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Put(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(value, out);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(value, out);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(value, out);
    } else if constexpr (std::is_enum_v<T>) {
        WritePlain(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>)
            AppendInteger(static_cast<int64_t>(value), out);
        else
            AppendUnsigned(static_cast<uint64_t>(value), out);
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                out.Put(',');
            first = false;
            WritePlain<typename T::value_type>(element, out);
        }
        out.Put(']');
    } else if constexpr (IsMap<T>::value) {
        out.Put('{');
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first)
                out.Put(',');
            first = false;
            WriteKey(key, out);
            WritePlain<typename T::mapped_type>(element, out);
        }
        out.Put('}');
    } else if constexpr (Nullable<T>) {
        if (value)
            WritePlain<std::remove_cvref_t<decltype(*value)>>(*value, out);
        else
            out.Put("null");
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
    }
}

// ---- Save form ----------------------------------------------------------------------------------------

// Appends the member's value and returns true, or returns false when it is left out (the caller then takes
// back what it wrote for the member). start as in ToSave: null for array elements and map values.
template <class T> bool WriteSave(const T& value, const T* start, TextOut& out);

struct SaveTextVisitor {
    const FieldTable& table;
    const void* const* start;
    TextOut& out;
    size_t open; // size of out just after the record's opening brace
    uint32_t next = 0;
    template <class F> void operator()(std::string_view name, F& field) {
        const uint32_t i = next++;
        const size_t mark = out.Size();
        if (mark != open)
            out.Put(',');
        if (i < table.Count()) {
            out.PutPadded(table.Key(i));
        } else {
            AppendString(name, out);
            out.Put(':');
        }
        if (i >= table.Count() || !WriteSave<F>(field, static_cast<const F*>(start[i]), out))
            out.Truncate(mark);
    }
};

template <class T> bool WriteSave(const T& value, const T* start, TextOut& out) {
    if constexpr (Record<T>) {
        const FieldsOf<T> startFields(start ? *start : FreshDefault<T>());
        out.Put('{');
        const size_t open = out.Size();
        SaveTextVisitor visitor{FieldTableOf(value), startFields.Data(), out, open};
        Mutable(value).Fields(visitor);
        if (start != nullptr && out.Size() == open)
            return false;
        out.Put('}');
        return true;
    } else if constexpr (Nullable<T>) {
        using Element = std::remove_cvref_t<decltype(*value)>;
        if (!value) {
            if (start && !*start)
                return false;
            out.Put("null");
            return true;
        }
        return WriteSave<Element>(*value, start && *start ? &**start : nullptr, out);
    } else if constexpr (IsVector<T>::value) {
        if (start && Same<T>(value, *start))
            return false;
        out.Put('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                out.Put(',');
            first = false;
            WriteSave<typename T::value_type>(element, nullptr, out);
        }
        out.Put(']');
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (start && Same<T>(value, *start))
            return false;
        out.Put('{');
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first)
                out.Put(',');
            first = false;
            WriteKey(key, out);
            WriteSave<typename T::mapped_type>(element, nullptr, out);
        }
        out.Put('}');
        return true;
    } else {
        if (start && Same<T>(value, *start))
            return false;
        WritePlain<T>(value, out);
        return true;
    }
}

} // namespace platform::json::detail
