/*
 * Builds the panel's small widgets from the shared screen widgets, each centred in its parent at
 * an offset. The builders stack: a caption starts as a label, a mark and a line start as pictures,
 * and a chain cell combines them and records the parts in its component for others to fill. Labels
 * and pictures are not raycast targets, so taps pass through them to what lies beneath.
 */
#include "resources/item-info/ItemInfoWidgets.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace ItemInfo::Widgets {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;

platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset,
                          float fontSize, platform::ui::TextAnchor anchor) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, offset), fontSize, Ink, anchor);
    text->raycastTarget = false;
    return text;
}

platform::ui::Text* Caption(GameObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 offset, float fontSize, const std::string& key) {
    platform::ui::Text* text = Label(parent, name, size, offset, fontSize);
    // Only the key is set here; filling in the text is left to the added component.
    text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

platform::ui::Image* Picture(GameObject& parent, const std::string& name, platform::Vector2 size,
                             platform::Vector2 offset, const std::string& sprite) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, offset), sprite);
    image->raycastTarget = false;
    return image;
}

GameObject* Mark(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset,
                 const std::string& sprite) {
    GameObject* object = &Picture(parent, name, size, offset, sprite)->GetGameObject();
    // Whoever shows the mark has to activate this returned object, not just the image on it.
    object->SetActive(false);
    return object;
}

GameObject* Line(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset) {
    platform::ui::Image* image = Picture(parent, name, size, offset, "white");
    image->color = LineColor;
    return &image->GetGameObject();
}

// Positions and most sizes derive from `size`. Both sides have to exceed 70, as the picture is the
// shorter side less 70: a cell of 160 by 200 gets a picture 90 square and question and infinity
// marks of 54.
ItemAtInfoRefs* ChainCell(GameObject& parent, const std::string& name, platform::Vector2 size) {
    GameObject* object = Centered(parent, name, size);
    auto* cell = object->AddComponent<ItemAtInfoRefs>();
    const float w = size.x, h = size.y;
    // Added first, so that it is drawn under the parts that follow.
    AddImage(*Centered(*object, "Back", {w - 10, h - 10}), "cell")->raycastTarget = false;
    const float picture = std::min(w, h) - 70;
    cell->spriteImage = Picture(*object, "Picture", {picture, picture}, {0, -12}, "");
    cell->questionObj = Mark(*object, "Question", {picture * 0.6f, picture * 0.6f}, {0, -12}, "question");
    cell->infinityObj = Mark(*object, "Infinity", {picture * 0.6f, picture * 0.6f}, {0, -12}, "infinity");
    // Has the same place and size as the monthly event mark made at the end, so showing both would
    // draw one over the other.
    cell->innerInfinityObj = Mark(*object, "InnerInfinity", {36, 36}, {w / 2 - 30, -h / 2 + 30}, "infinity");
    cell->innerText = Label(*object, "InnerText", {w - 20, 70}, {0, -12}, 28);
    cell->innerText->GetGameObject().SetActive(false);
    cell->levelText = Label(*object, "Level", {60, 40}, {-w / 2 + 34, -h / 2 + 26}, 26);
    cell->arrowObj = Mark(*object, "Arrow", {30, 30}, {w / 2 + 2, -12}, "arrow_right");
    // The badge is hidden as a whole and its icons are hidden individually as well, so showing an
    // icon takes two activations. The value text needs only the badge.
    GameObject* badge = Centered(*object, "Badge", {w - 30, 44}, {0, h / 2 - 30});
    AddImage(*badge, "panel_small")->raycastTarget = false;
    badge->SetActive(false);
    cell->cooldownObj = badge;
    // The badge icons share this spot, so two shown together would overlap. With w = 160 the badge
    // is 130 wide, an icon covers -58 to -24 across, and the value label covers -24 to 56,
    // starting where the icon ends.
    const platform::Vector2 icon{34, 34}, iconAt{-(w - 30) / 2 + 24, 0};
    cell->coinsImageObj = Mark(*badge, "Coins", icon, iconAt, "coin");
    cell->emeraldsImageObj = Mark(*badge, "Emeralds", icon, iconAt, "gem");
    cell->energyImageObj = Mark(*badge, "Energy", icon, iconAt, "energy");
    cell->expImageObj = Mark(*badge, "Experience", icon, iconAt, "star");
    cell->cooldownImageObj = Mark(*badge, "Clock", icon, iconAt, "clock");
    cell->cooldownText = Label(*badge, "Value", {w - 80, 40}, {16, 0}, 26);
    cell->cooldownTextObj = &cell->cooldownText->GetGameObject();
    cell->monthlyEventCollectSprite = Picture(*object, "MonthlyEventMark", {36, 36}, {w / 2 - 30, -h / 2 + 30}, "");
    cell->monthlyEventCollectSprite->GetGameObject().SetActive(false);
    return cell;
}

} // namespace ItemInfo::Widgets
