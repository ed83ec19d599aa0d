// The eleven languages of the game. Dialog rows keep their own texts in this order.
#pragma once

namespace Localization::Data {

// Persisted: the numbers are stored in saved games, the key-value store and authored tables and never
// change.
enum class EnumLanguage {
    None = 0,
    English = 1,
    German = 2,
    French = 3,
    Spanish = 4,
    Brazilian = 5,
    Korean = 6,
    Japanese = 7,
    Italian = 8,
    Turkish = 9,
    Indonesian = 10,
    Russian = 11,
};

} // namespace Localization::Data
