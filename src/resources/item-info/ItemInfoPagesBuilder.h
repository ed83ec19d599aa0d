// Builds the item info panel's seven page records into the panel's page area (940 x 1000, y down from its
// centre) and hands them to the panel's record.
#pragma once

namespace platform {
class GameObject;
}

namespace ItemInfo {

class ItemInfoViewRefs;

void BuildItemInfoPages(platform::GameObject& area, ItemInfoViewRefs& panel);

} // namespace ItemInfo
