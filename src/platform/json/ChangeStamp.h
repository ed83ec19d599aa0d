// A record's change stamp: a number its owner gives the record each time it changes what the record holds,
// so a copy of the record that carries the same stamp is known to hold the same values without comparing
// them (the save copies its root every few seconds, and a long game's purchase list is most of it).
//
// Stamps come from one counter for the whole process, so two records only carry the same stamp when one is
// a copy of the other. A record that was never stamped (read from a text, newly made) carries none and is
// compared field by field. The rule for owners: whoever changes a stamped record's fields gives it a fresh
// stamp (or forgets it) in the same step. A move leaves its source without a stamp, since the moved-from
// values are gone. The stamp is not among the record's fields: it is in no JSON form.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <utility>

namespace platform::json {

class ChangeStamp {
public:
    ChangeStamp() = default;
    ChangeStamp(const ChangeStamp&) = default;
    ChangeStamp& operator=(const ChangeStamp&) = default;
    ChangeStamp(ChangeStamp&& other) noexcept : _value(std::exchange(other._value, 0)) {}
    ChangeStamp& operator=(ChangeStamp&& other) noexcept {
        _value = std::exchange(other._value, 0);
        return *this;
    }

    // A stamp no record carries yet.
    static ChangeStamp Fresh() {
        static std::atomic<uint64_t> last{0};
        ChangeStamp stamp;
        stamp._value = last.fetch_add(1, std::memory_order_relaxed) + 1;
        return stamp;
    }

    bool Known() const { return _value != 0; }
    void Forget() { _value = 0; }
    // Both records carry this same stamp: they hold the same values.
    bool SameAs(const ChangeStamp& other) const { return _value != 0 && _value == other._value; }

private:
    uint64_t _value = 0;
};

namespace detail {

// A record that carries a change stamp (a member `changeStamp`).
template <class T>
concept Stamped = requires(const T& record) {
    { record.changeStamp } -> std::convertible_to<const ChangeStamp&>;
};

} // namespace detail

} // namespace platform::json
