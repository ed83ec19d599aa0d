// Puts a facade's run-time state back to that of an event that has not begun, in one call. C++ has no
// attributes to find members by, so a class marks its resettable members by listing them, once, in a
// member template (the counterpart of marking them Disposable):
//
//     template <class V> void DisposableMembers(V& v) {
//         v(stars);
//         v(items);
//     }
//     ...
//     Common::Disposable::DisposableUtils::Dispose(bakery);
//
// Each listed member gets a new value of its own type: an empty vector for a list or array, a new empty
// list for a list held by shared pointer (holders of the old list keep their elements), an empty text,
// and the default value (0, false, null, a record of default fields) for anything else. Maps and sets
// cannot be reset this way and do not compile.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Common::Disposable {

class DisposableUtils {
public:
    template <class T> static void Dispose(T& target) {
        Resetter resetter;
        target.DisposableMembers(resetter);
    }

private:
    template <class T> struct IsSharedVector : std::false_type {};
    template <class E, class A> struct IsSharedVector<std::shared_ptr<std::vector<E, A>>> : std::true_type {};
    template <class T> struct IsMapOrSet : std::false_type {};
    template <class... A> struct IsMapOrSet<std::map<A...>> : std::true_type {};
    template <class... A> struct IsMapOrSet<std::unordered_map<A...>> : std::true_type {};
    template <class... A> struct IsMapOrSet<std::set<A...>> : std::true_type {};
    template <class... A> struct IsMapOrSet<std::unordered_set<A...>> : std::true_type {};

    struct Resetter {
        template <class M> void operator()(M& member) const {
            static_assert(!IsMapOrSet<M>::value, "maps and sets cannot be disposed");
            if constexpr (IsSharedVector<M>::value)
                member = std::make_shared<typename M::element_type>();
            else
                member = M{};
        }
    };
};

} // namespace Common::Disposable
