// A copy of a record that shares nothing with the original: every pointer among its fields is followed and
// what it points to copied as well, through the same field lists the JSON forms walk (Fields.h, section 1).
// The copy can then be read on another thread while the original goes on changing; the save text of the
// copy is the save text the original had when it was copied. Members that Fields does not name are copied
// the way the type's own copy does it (they are in no JSON form).
#pragma once

#include "platform/json/FieldTraits.h"

#include <memory>
#include <string_view>

namespace platform::json {

namespace detail {

template <class T> void Unshare(T& value);

struct UnshareVisitor {
    template <class F> void operator()(std::string_view, F& field) { Unshare(field); }
};

// Replaces every shared pointer below value with one to a copy of its own.
template <class T> void Unshare(T& value) {
    if constexpr (Scalar<T>) {
        // A value of its own already.
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value) {
            value = std::make_shared<typename T::element_type>(*value);
            Unshare(*value);
        }
    } else if constexpr (IsUniquePtr<T>::value) {
        // Owned alone already; only what lies below it may be shared.
        if (value)
            Unshare(*value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Unshare(*value);
    } else if constexpr (IsVector<T>::value) {
        if constexpr (!Scalar<typename T::value_type>)
            for (auto& element : value)
                Unshare(element);
    } else if constexpr (IsMap<T>::value) {
        if constexpr (!Scalar<typename T::mapped_type>)
            for (auto& [key, element] : value)
                Unshare(element);
    } else if constexpr (Record<T>) {
        UnshareVisitor visitor;
        value.Fields(visitor);
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
    }
}

} // namespace detail

template <class T> T CopyRecord(const T& record) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    T copy(record);
    detail::Unshare(copy);
    return copy;
}

} // namespace platform::json
