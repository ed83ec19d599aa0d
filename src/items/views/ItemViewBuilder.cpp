#include "items/views/ItemViewBuilder.h"

#include "items/refs/ItemLayer1Refs.h"
#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Items::Views {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

// A child centred on its parent's centre, offset by `offset`, of the given size.
GameObject* Node(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset = {}, bool active = true) {
    GameObject* child = parent.CreateChild(name, active);
    platform::Transform& t = child->GetTransform();
    t.size = size;
    t.localPosition = offset;
    return child;
}

ui::Image* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 size,
                   Vector2 offset = {}, bool active = true, Color color = Color::White()) {
    auto* image = Node(parent, name, size, offset, active)->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->color = color;
    // Only the cell's tap catcher takes the pointer; pictures above it let taps through.
    image->raycastTarget = false;
    return image;
}

// A soft disc behind the item, the glow an item type shows.
GameObject* Glow(GameObject& parent, const std::string& name, Color color) {
    return &Picture(parent, name, "item_glow", {126, 126}, {}, false, color)->GetGameObject();
}

GameObject* Marker(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 offset,
                   Color color = Color::White()) {
    return &Picture(parent, name, sprite, {40, 40}, offset, false, color)->GetGameObject();
}

} // namespace

Refs::ItemRefs* ItemViewBuilder::BuildItemView(GameObject& object) {
    object.GetTransform().size = {TileSize, TileSize};
    auto* view = object.AddComponent<Refs::ItemRefs>();
    GameObject* scale = Node(object, "Scale", {TileSize, TileSize});
    view->toScaleLayer0 = scale;
    view->light = Picture(*scale, "Light", "item_light", {TileSize, TileSize}, {}, false);
    view->expEffect = Glow(*scale, "ExpEffect", {1.0f, 0.85f, 0.2f, 0.35f});
    view->energyEffect = Glow(*scale, "EnergyEffect", {0.2f, 0.8f, 1.0f, 0.35f});
    view->energyEffectWhite = Glow(*scale, "EnergyEffectWhite", {1.0f, 1.0f, 1.0f, 0.4f});
    view->boosterEffect = Glow(*scale, "BoosterEffect", {0.75f, 0.35f, 1.0f, 0.35f});
    view->xmasBoosterEffect = Glow(*scale, "XmasBoosterEffect", {0.3f, 0.9f, 0.5f, 0.35f});
    view->itemImage = Picture(*scale, "Item", "", {104, 104});
    view->closedImage = Picture(*scale, "Closed", "", {128, 128}, {}, false);
    view->lockedImage = Picture(*scale, "Locked", "item_lock", {44, 44}, {40, -40}, false);
    view->lockedIceImage =
        Picture(*scale, "LockedIce", "item_ice", {TileSize, TileSize}, {}, false, {1.0f, 1.0f, 1.0f, 0.5f});
    auto* level = Node(*scale, "Level", {56, 40}, {38, 44})->AddComponent<ui::Text>();
    level->fontSize = 30;
    level->color = {0.25f, 0.2f, 0.15f, 1.0f};
    level->alignment = ui::TextAnchor::LowerRight;
    level->raycastTarget = false;
    view->levelText = level;
    return view;
}

Refs::ItemLayer1Refs* ItemViewBuilder::BuildItemLayer1View(GameObject& object) {
    object.GetTransform().size = {TileSize, TileSize};
    auto* layer = object.AddComponent<Refs::ItemLayer1Refs>();
    GameObject* scale = Node(object, "Scale", {TileSize, TileSize});
    layer->toScale = scale;

    GameObject* cooldown = &Picture(*scale, "Cooldown", "item_timer_panel", {120, 36}, {0, 46}, false)->GetGameObject();
    auto* cooldownText = Node(*cooldown, "Text", {120, 36})->AddComponent<ui::Text>();
    cooldownText->fontSize = 24;
    cooldownText->alignment = ui::TextAnchor::MiddleCenter;
    cooldownText->raycastTarget = false;
    layer->cooldownObj = cooldown;
    layer->cooldownText = cooldownText;
    layer->forAdObj = Marker(*scale, "ForAd", "item_ad", {-44, -44});
    layer->forFreeObj = Marker(*scale, "ForFree", "gift", {-44, -44});
    layer->forSubscriptionObj = Marker(*scale, "ForSubscription", "star", {-44, -44});
    layer->energyImage = Picture(*scale, "Energy", "energy", {36, 36}, {-46, -46}, false);
    layer->readyGreenObj = Marker(*scale, "ReadyGreen", "circle", {46, -46}, {0.3f, 0.8f, 0.3f, 1.0f});
    layer->readyYellowObj = Marker(*scale, "ReadyYellow", "circle", {46, -46}, {1.0f, 0.8f, 0.2f, 1.0f});
    layer->readyBlueObj = Marker(*scale, "ReadyBlue", "circle", {46, -46}, {0.3f, 0.6f, 1.0f, 1.0f});

    auto bar = [&](const char* name, platform::Ref<GameObject>& holder, platform::Ref<ui::Image>& fill) {
        GameObject* back = &Picture(*scale, name, "bar", {110, 14}, {0, 58}, false)->GetGameObject();
        ui::Image* fillImage = Picture(*back, "Fill", "bar_fill", {110, 14});
        fillImage->type = ui::ImageType::Filled;
        fillImage->fillMethod = ui::FillMethod::Horizontal;
        holder = back;
        fill = fillImage;
    };
    bar("Boost", layer->boostObj, layer->boostFillImage);
    bar("RecipeProgress", layer->recipeProgressObj, layer->recipeProgressFillImage);
    return layer;
}

Refs::ItemRefs* ItemViewBuilder::CopyItemView(const Refs::ItemRefs&, GameObject& object) {
    return BuildItemView(object);
}

Refs::ItemLayer1Refs* ItemViewBuilder::CopyItemLayer1View(const Refs::ItemLayer1Refs&, GameObject& object) {
    return BuildItemLayer1View(object);
}

} // namespace Items::Views
