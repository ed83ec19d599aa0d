// A copy of a record that shares nothing with the original: every pointer among its fields is followed and
// what it points to copied as well, through the same field lists the JSON forms walk (Fields.h, section 1).
// The copy can then be read on another thread while the original goes on changing; the save text of the
// copy is the save text the original had when it was copied. Members that Fields does not name are copied
// the way the type's own copy does it (they are in no JSON form). CopyRecordReusing shares with the last such copy
// the member records that have not changed since it.
#pragma once

#include "platform/json/FieldTraits.h"
#include "platform/json/Fields.h"

#include <memory>
#include <string_view>
#include <vector>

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

// Unshares each field of `copy` (a plain copy of a record), but for a pointer field whose record has the same
// values as the one `previous` holds in that field (Equal: the same save and plain texts): that one is taken over
// from `previous`.
struct ReuseOrUnshare {
    const FieldAddressList& previous;
    size_t index = 0;
    template <class F> void operator()(std::string_view, F& field) {
        const F& before = *static_cast<const F*>(previous[index++]);
        if constexpr (IsSharedPtr<F>::value) {
            if (field && before && Equal<typename F::element_type>(*field, *before)) {
                // A stamped record of the same values under another stamp (stamped anew without a change) is
                // copied this once, so the copy carries the record's stamp: shared, the old copy's stamp would
                // differ from it at every later copy, and each would compare the whole record again.
                if constexpr (Stamped<typename F::element_type>)
                    if (field->changeStamp.Known() && !field->changeStamp.SameAs(before->changeStamp)) {
                        Unshare(field);
                        return;
                    }
                field = before;
                return;
            }
        }
        Unshare(field);
    }
};

} // namespace detail

// CopyRecord for a record copied again and again (the save's copy for its writer): a member record whose values
// are the same as in `previous`, the last copy made this way, is not copied again but shared with it. Both
// copies are only read from then on, so sharing a record between them is as good as copying it; what the
// original shares with a copy stays nothing. `previous` becomes the new copy.
template <class T> T CopyRecordReusing(const T& record, T& previous) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    T copy(record);
    const detail::FieldAddressList before = detail::FieldAddresses(previous);
    detail::ReuseOrUnshare visitor{before};
    copy.Fields(visitor);
    previous = copy;
    return copy;
}

template <class T> T CopyRecord(const T& record) {
    static_assert(detail::Record<T>, "a record needs a Fields visitor");
    T copy(record);
    detail::Unshare(copy);
    return copy;
}

} // namespace platform::json
