// The picture size of a resource on an offer card; None is drawn as Medium.
#pragma once

namespace Shop::Data {

// Persisted: the numbers are stored in saved games and remote offers and never change.
enum class EnumResourcesSize {
    None = 0,
    Tiny = 1,
    Small = 2,
    Medium = 3,
    Large = 4,
};

} // namespace Shop::Data
