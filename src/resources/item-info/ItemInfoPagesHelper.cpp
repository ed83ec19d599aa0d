/*
 * Holds stateless rules for the page list, separators and texts, plus one cached language stamp.
 * Page lists are shared and immutable: a change builds a new list, so whoever still holds the old
 * one sees no difference. A null list counts as empty throughout.
 */
#include "resources/item-info/ItemInfoPagesHelper.h"

#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace ItemInfo::ItemInfoPagesHelper {

using Data::EnumItemInfoPage;

int PageOrder(EnumItemInfoPage page) {
    switch (page) {
    case EnumItemInfoPage::HowToUse:
        return 0;
    case EnumItemInfoPage::ItemsChain:
        return 1;
    case EnumItemInfoPage::WhereToGet:
        return 2;
    case EnumItemInfoPage::Content:
        return 3;
    case EnumItemInfoPage::ChestContent:
        return 4;
    case EnumItemInfoPage::Recipes:
        return 5;
    default:
        // Kinds without a place of their own, dragon recipes among them, share the largest key; as
        // the sort is stable they end up last in the order they came in.
        return INT_MAX;
    }
}

std::string GetPageName(EnumItemInfoPage page, int pagesCount) {
    // The tab count selects the key: with two pages the chain tab uses "items_chain", with three
    // "chain".
    const bool few = pagesCount <= 2;
    switch (page) {
    case EnumItemInfoPage::ItemsChain:
        return few ? "items_chain" : "chain";
    case EnumItemInfoPage::WhereToGet:
        return few ? "where_to_get" : "get";
    case EnumItemInfoPage::Content:
    case EnumItemInfoPage::ChestContent:
        return "content";
    case EnumItemInfoPage::Recipes:
    case EnumItemInfoPage::DragonRecipes:
        return "recipes";
    case EnumItemInfoPage::HowToUse:
        return "how_to_use";
    default:
        return "Error";
    }
}

std::vector<EnumItemInfoPage> SortedPages(const std::vector<EnumItemInfoPage>& pages) {
    std::vector<EnumItemInfoPage> sorted = pages;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](EnumItemInfoPage a, EnumItemInfoPage b) { return PageOrder(a) < PageOrder(b); });
    return sorted;
}

bool Contains(const PagesList& pages, EnumItemInfoPage page) {
    return pages && std::find(pages->begin(), pages->end(), page) != pages->end();
}

// Does not look for duplicates, so a kind already present would be listed twice; ask Contains
// first. Without removes every copy.
PagesList With(const PagesList& pages, EnumItemInfoPage page) {
    auto list = pages ? std::vector<EnumItemInfoPage>(*pages) : std::vector<EnumItemInfoPage>();
    list.push_back(page);
    return std::make_shared<const std::vector<EnumItemInfoPage>>(std::move(list));
}

PagesList Without(const PagesList& pages, EnumItemInfoPage page) {
    auto list = pages ? std::vector<EnumItemInfoPage>(*pages) : std::vector<EnumItemInfoPage>();
    std::erase(list, page);
    return std::make_shared<const std::vector<EnumItemInfoPage>>(std::move(list));
}

bool VerticalSeparatorShown(int index, int count) {
    // Integer division: 4 cells show indices 0 and 1, and an empty grid shows none.
    return index < (count + 1) / 2;
}

bool HorizontalSeparatorShown(int index, int count) {
    // For 4 cells this is 3 / 2 = 1, so just index 0. For none, -1 / 2 rounds to 0 and nothing is
    // shown.
    return index < (count - 1) / 2;
}

std::string ToRomanianNumber(int num) {
    static const char* const numbers[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return num >= 1 && num <= 9 ? numbers[num - 1] : "error";
}

std::string ChanceText(float weight) {
    // The shortest general form: 12.5 stays 12.5, 10 has no decimals.
    char buffer[32];
    // This format keeps six significant digits, so 33.333333 becomes 33.3333.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(weight));
    return std::string(buffer) + "%";
}

std::string SpriteTag(const std::string& name) {
    return "<sprite name=\"" + name + "\">";
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

const std::string& CurrentLanguage() {
    // The texts' version too: a new table in the same language must redraw as well. Made again only when the
    // version moves, as every page asks each frame.
    static std::string current;
    static uint64_t madeFor = 0;
    const uint64_t version = Localization::Loc::Version();
    if (version == madeFor)
        return current;
    // Stored before the source is checked, so without a source the empty text is kept until the
    // version moves. For language "en" and version 3 the text is "en@3". Callers that compare over
    // time need a copy, as the returned string is rewritten in place.
    madeFor = version;
    current.clear();
    if (const auto& source = Localization::Loc::Source()) {
        current += source->CurrentLanguage();
        current += '@';
        current += std::to_string(version);
    }
    return current;
}

} // namespace ItemInfo::ItemInfoPagesHelper
