// The store's kind of a catalogue product.
#pragma once

namespace Purchases::Data {

// Persisted: the numbers are stored in settings assets and never change.
enum class EnumProductType {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

} // namespace Purchases::Data
