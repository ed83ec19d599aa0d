#include "items/views/BoardFeaturesBuilder.h"

#include "items/cooldowns/ItemsCooldownsLogic.h"
#include "items/data/EnumText.h"
#include "items/logic/ChestsLogic.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/SelectionLogic.h"
#include "items/logic/StoredItemsLogic.h"
#include "items/refs/ChestBtnRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

namespace Items {

using platform::GameObject;
using platform::Rect;
namespace ui = platform::ui;

namespace {

GameObject* FindRoot(platform::Scene& scene, const std::string& name) {
    for (const auto& root : scene.Roots())
        if (root->Name() == name)
            return root.get();
    return nullptr;
}

// A child whose rectangle is r in its parent's space, measured from the parent's top left corner.
GameObject* Box(GameObject& parent, const std::string& name, Rect r) {
    GameObject* child = parent.CreateChild(name);
    platform::Transform& t = child->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.localPosition = {r.x, r.y};
    t.size = {r.width, r.height};
    return child;
}

ui::Image* Picture(GameObject& object, const std::string& sprite, bool takesPointer = false) {
    auto* image = object.AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = takesPointer;
    return image;
}

// Below the board, at its left: the chest of every board in the same place (one board is shown at a time).
void BuildChestButtons(GameObject& screen, Logic::ItemsFeature& items) {
    for (Data::EnumField field : items.settings.activeFields) {
        const std::string name = field == Data::EnumField::Main ? "ChestButton" : Data::EnumText(field) + "ChestButton";
        GameObject* object = Box(screen, name, {40, 1640, 170, 170});
        object->SetActive(false);
        auto* refs = object->AddComponent<Refs::ChestBtnRefs>();
        refs->field = field;
        Picture(*object, "chest_button", true);
        refs->btn = object->AddComponent<ui::Button>();
        GameObject* next = Box(*object, "NextItem", {35, 25, 100, 100});
        refs->itemImage = Picture(*next, "");
        GameObject* marker = Box(*object, "HasReward", {120, 0, 50, 50});
        Picture(*marker, "chest_has_reward");
        refs->hasRewardObj = marker;
        items.chestsBtns.emplace_back(refs);
    }
}

} // namespace

void BuildBoardFeatures(platform::Scene& scene) {
    GameObject* logic = FindRoot(scene, "Items");
    GameObject* screen = FindRoot(scene, "Board");
    Logic::ItemsFeature* items = logic ? logic->GetComponent<Logic::ItemsFeature>() : nullptr;
    if (!items || !screen) {
        platform::Log::Error("The board's features need the board: build it first");
        return;
    }
    BuildChestButtons(*screen, *items);

    logic->AddComponent<Logic::SelectionLogic>();
    logic->AddComponent<Logic::ChestsLogic>();
    logic->AddComponent<Logic::StoredItemsLogic>();
    logic->AddComponent<Logic::ItemsCooldownsLogic>();
}

} // namespace Items
