// Small rules the item info panel's logics share: the order and tab labels of the page kinds, adding a kind
// to or removing it from the page list (always as a new list), the separator rule of the item grids, the
// roman menu numbers, the chance text, showing an object, and the language the texts are in now.
#pragma once

#include "items/data/EnumItemInfoPage.h"
#include "resources/item-info/ItemInfoViewRefs.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace ItemInfo::ItemInfoPagesHelper {

// The sort key of a kind: how to use, chain, where to get, content, chest content, recipes, then the rest.
int PageOrder(Data::EnumItemInfoPage page);
// The tab label's localisation key ("Error", shown as is, for a kind without a name).
std::string GetPageName(Data::EnumItemInfoPage page, int pagesCount);
// The list ordered by PageOrder; equal keys keep their order.
std::vector<Data::EnumItemInfoPage> SortedPages(const std::vector<Data::EnumItemInfoPage>& pages);
bool Contains(const PagesList& pages, Data::EnumItemInfoPage page);
// A new list with the kind appended / without it.
PagesList With(const PagesList& pages, Data::EnumItemInfoPage page);
PagesList Without(const PagesList& pages, Data::EnumItemInfoPage page);
// Of a grid of `count` cells: whether vertical (horizontal) separator `index` is shown.
bool VerticalSeparatorShown(int index, int count);
bool HorizontalSeparatorShown(int index, int count);
// "I" to "IX" for 1 to 9, "error" otherwise.
std::string ToRomanianNumber(int num);
// A weight as a percentage text: "12.5%", "10%".
std::string ChanceText(float weight);
// The inline picture markup of a sprite name.
std::string SpriteTag(const std::string& name);
void SetShown(platform::GameObject* object, bool shown);
// The language the texts are in now (changes also when the language table is replaced). Made in one text kept
// for the next call (main thread only), so asking every frame costs no allocation.
const std::string& CurrentLanguage();

} // namespace ItemInfo::ItemInfoPagesHelper
