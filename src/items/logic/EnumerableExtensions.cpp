/*
 * Builds one readable line from a list of items, asking the board for each name.
 */
#include "items/logic/EnumerableExtensions.h"

#include "items/logic/ItemsFeature.h"

#include "platform/core/Log.h"

namespace Items::EnumerableExtensions {

std::string ItemsEnumerableLocalizeSting(const Logic::ItemsFeature* board,
                                         std::span<const Data::ItemTypeAndLevel> items) {
    std::string text;
    // Tested before the board, so an empty list without a board gives the empty text and logs no
    // error.
    if (items.empty())
        return text;
    if (!board) {
        platform::Log::Error("ItemsEnumerableLocalizeSting: there is no board to name the items");
        return text;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += board->GetItemName(items[i], false);
    }
    return text;
}

} // namespace Items::EnumerableExtensions
