// Makes the collections window's parts in code, in place of authored templates: the window under its host,
// a collection row, the field reward row, a level cell and the separator under the field reward row.
#pragma once

#include "events/collections/CollectionsSettings.h"

namespace platform {
class GameObject;
}

namespace Collections::Views {

class CollectionCellRefs;
class CollectionUiElementRefs;
class CollectionViewRefs;

CollectionViewRefs* MakeCollectionsWindow(platform::GameObject& handle);
CollectionUiElementRefs* MakeCollectionRow(platform::GameObject& content, const Settings::CollectionsSettings& settings,
                                           bool fieldReward);
CollectionCellRefs* MakeCollectionCell(platform::GameObject& cells, const Settings::CollectionsSettings& settings);
platform::GameObject* MakeSeparator(platform::GameObject& content);

} // namespace Collections::Views
