/*
 * Adds to a board that already exists the objects its features work through: chest buttons, the
 * skip-cooldown pop-up, the accelerator's cover and the booster timers. The chest, pop-up and
 * cover builders each create a small hierarchy, fill a refs component with pointers into it and
 * hand that component to ItemsFeature, which is the state they share. The logic components come
 * last, on the same object as ItemsFeature, so the refs are already registered when they are
 * added.
 */
#include "items/views/BoardFeaturesBuilder.h"

#include "items/cooldowns/ItemsCooldownsLogic.h"
#include "items/data/EnumText.h"
#include "items/dev/ItemsDevLogic.h"
#include "items/logic/ChestsLogic.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/SelectionLogic.h"
#include "items/logic/SkipCooldownsViewLogic.h"
#include "items/logic/StoredItemsLogic.h"
#include "items/power-ups/PowerUpsBuilder.h"
#include "items/power-ups/PowerUpsLogic.h"
#include "items/refs/ChestBtnRefs.h"
#include "items/refs/SkipCooldownsViewRefs.h"
#include "items/refs/SkipTimeEffectRefs.h"
#include "items/views/BoardWidgets.h"
#include "items/views/ItemAnimations.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace Items {

using platform::GameObject;
using platform::Rect;
namespace ui = platform::ui;

using Widgets::Box;
using Widgets::Picture;

namespace {

// Looks at root objects only, not their children; the first exact match wins, and null means there
// is none.
GameObject* FindRoot(platform::Scene& scene, const std::string& name) {
    for (const auto& root : scene.Roots())
        if (root->Name() == name)
            return root.get();
    return nullptr;
}

// Below the board, at its right (the inventory button is at its left): the chest of every board in the same place (one
// board is shown at a time).
void BuildChestButtons(GameObject& screen, Logic::ItemsFeature& items) {
    // One button per active board, all in the same rectangle, so they start hidden and at most one
    // should be shown at a time.
    for (Data::EnumField field : items.settings.activeFields) {
        // The main board's button keeps the bare name; the others put the field's text in front,
        // which keeps the names apart.
        const std::string name = field == Data::EnumField::Main ? "ChestButton" : Data::EnumText(field) + "ChestButton";
        GameObject* object = Box(screen, name, {870, 1640, 170, 170});
        object->SetActive(false);
        auto* refs = object->AddComponent<Refs::ChestBtnRefs>();
        // Ties the button to its board, since position and picture are the same for all of them.
        refs->field = field;
        Picture(*object, "chest_button", true);
        refs->btn = object->AddComponent<ui::Button>();
        GameObject* next = Box(*object, "NextItem", {35, 25, 100, 100});
        refs->itemImage = Picture(*next, "");
        // 120 + 50 = 170, so the marker sits flush with the button's right edge.
        GameObject* marker = Box(*object, "HasReward", {120, 0, 50, 50});
        Picture(*marker, "chest_has_reward");
        refs->hasRewardObj = marker;
        items.chestsBtns.emplace_back(refs);
    }
}

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// A full-screen screen record of the pop-ups' canvas, inactive until it is opened, shown as one panel.
Views::ViewRefs& Screen(GameObject& canvas, const std::string& name, Views::Data::EnumView type, float priority,
                        std::vector<Views::Data::EnumViewProperty> properties) {
    GameObject* object = Views::ScreenWidgets::Stretched(canvas, name, false);
    auto* record = object->AddComponent<Views::ViewRefs>();
    // The type is stored twice, on the record and in its settings; both come from the one
    // parameter so that they agree.
    record->type = type;
    record->settings = Views::Data::ViewSettings{type, priority, std::move(properties)};
    record->views.emplace_back(Views::ScreenWidgets::AddFadingPanel(*object));
    return *record;
}

// A button of the pop-up with a caption: a localisation key, or none when the logic writes it.
ui::Button* SkipButton(GameObject& window, const std::string& name, const std::string& sprite,
                       const std::string& captionKey, platform::Vector2 offset) {
    using namespace Views::ScreenWidgets;
    GameObject* object = Centered(window, name, {380, 120}, offset);
    Common::MyButton* button = AddButton(*object, sprite, 40);
    // The key goes on the caption's own object. Without a key no LocalizedText is added, so the
    // text is free to be written through the refs.
    if (ui::Text* label = Caption(*object); label && !captionKey.empty())
        label->GetGameObject().AddComponent<Localization::LocalizedText>()->key = captionKey;
    // Hidden from the start because several buttons share one place in the window; whoever opens
    // the pop-up has to activate those that apply.
    object->SetActive(false);
    return button;
}

// The text and the TimeText sit on one object; the caller gets the TimeText, through which the
// countdown is driven.
Common::TimeText* Countdown(GameObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 offset, float fontSize) {
    using namespace Views::ScreenWidgets;
    GameObject* object = Centered(parent, name, size, offset);
    AddText(*object, fontSize, Ink);
    return object->AddComponent<Common::TimeText>();
}

// The wait's pop-up: the time left (or a mortar's result), the emerald price and one button per way to skip.
void BuildSkipCooldownsView(platform::Scene& scene, Logic::ItemsFeature& items) {
    using namespace Views::ScreenWidgets;
    GameObject& canvas = Views::PopupsCanvas(scene);
    Views::ViewRefs& screen = Screen(canvas, "SkipCooldown", Views::Data::EnumView::SkipCooldown, 30,
                                     {Views::Data::EnumViewProperty::BackBtnEnabled});
    GameObject& object = screen.GetGameObject();
    AddImage(*Stretched(object, "Shade"), "shade");
    GameObject* window = Centered(object, "Window", {900, 760});
    AddImage(*window, "panel");
    // Offsets count from the window's centre: the window is 760 high, so its edge is at -380, and
    // the title spans -360 to -290.
    ui::Text* title = AddText(*Centered(*window, "Title", {800, 70}, {0, -325}), 50, {0.24f, 0.18f, 0.12f, 1});
    title->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "skip_cooldown_title";

    // On an object that is always active: the pop-up's logic reads and writes it while the screen is shut.
    auto* refs = canvas.CreateChild("SkipCooldownRefs")->AddComponent<Refs::SkipCooldownsViewRefs>();
    refs->view = &screen;
    // The timer and the recipe's result take nearly the same place (-200 and -190), so they are
    // meant to replace each other. The countdown has a parent of its own, kept in timerObj, so
    // that it can be switched as a whole.
    GameObject* timer = Centered(*window, "Timer", {600, 120}, {0, -200});
    refs->timerObj = timer;
    refs->timeLeftText = Countdown(*timer, "TimeLeft", {600, 120}, {0, 0}, 72);
    refs->itemImage = AddImage(*Centered(*window, "RecipeResult", {160, 160}, {0, -190}), "");
    refs->itemImage->GetGameObject().SetActive(false);
    refs->skipByEmeraldsBtn = SkipButton(*window, "SkipByEmeralds", "button", "", {0, 20});
    refs->costInEmeraldsText = Caption(refs->skipByEmeraldsBtn->GetGameObject());
    // The emerald beside the price, left of the centred number.
    AddImage(*Centered(refs->skipByEmeraldsBtn->GetGameObject(), "Emerald", {64, 64}, {-80, 0}), "gem")->raycastTarget =
        false;
    // From here six buttons share the offset {0, 170}: full or partial skip, by advert or by
    // subscription, and the two waiting ones. Showing two at once would stack them.
    refs->skipFullByAdBtn = SkipButton(*window, "SkipFullByAd", "button_blue", "skip_cooldown_watch", {0, 170});
    refs->skipPartByAdBtn = SkipButton(*window, "SkipPartByAd", "button_blue", "", {0, 170});
    refs->skipPartTimeText = Caption(refs->skipPartByAdBtn->GetGameObject());
    refs->skipFullBySubscriptionBtn =
        SkipButton(*window, "SkipFullBySubscription", "button_blue", "skip_cooldown_subscription", {0, 170});
    refs->skipPartBySubscriptionBtn =
        SkipButton(*window, "SkipPartBySubscription", "button_blue", "skip_cooldown_subscription", {0, 170});
    for (const char* name : {"SkipOnCooldown", "SkipForSubscriptionOnCooldown"}) {
        ui::Button* waiting = SkipButton(*window, name, "skip_button_wait", "", {0, 170});
        // Shows the remaining wait but cannot be pressed.
        waiting->SetInteractable(false);
        // The loop's order fixes the indices: text 0 belongs to SkipOnCooldown and text 1 to
        // SkipForSubscriptionOnCooldown. The name also picks the button's ref below, where
        // anything but "SkipOnCooldown" lands in the subscription's, so a rename must be made in
        // both places.
        refs->adCooldownLeftTimeTexts.emplace_back(Countdown(waiting->GetGameObject(), "Wait", {360, 100}, {0, 0}, 40));
        (std::string(name) == "SkipOnCooldown" ? refs->skipOnCooldownBtn : refs->skipForSubscriptionOnCooldownBtn) =
            waiting;
    }
    // Shares the emerald button's place, as the free skip stands in for the paid one.
    refs->skipForFreeBtn = SkipButton(*window, "SkipForFree", "button", "skip_cooldown_free", {0, 20});
    items.skipCooldownsView = refs;
}

// The cover over the board while the accelerator runs, with its evening border.
void BuildSkipTimeEffect(platform::Scene& scene, GameObject& screen, Logic::ItemsFeature& items) {
    using namespace Views::ScreenWidgets;
    Views::ViewRefs& effect = Screen(screen, "TimeSkipEffect", Views::Data::EnumView::TimeSkipEffect, 5, {});
    // The cover's name comes from ItemAnimations, like the controller below, so that the object
    // and the animation keep to one name.
    AddImage(*Stretched(effect.GetGameObject(), ItemAnimations::CoverPath), "time_skip_cover");
    GameObject* night = Stretched(effect.GetGameObject(), "NightBorder");
    AddImage(*night, "time_skip_night");
    // Off by default and kept in the refs, so the evening border can be switched apart from the
    // cover.
    night->SetActive(false);
    // The refs live on a root of their own, which stays reachable while the effect's screen is
    // inactive.
    auto* refs = scene.CreateRoot("SkipTimeEffect")->AddComponent<Refs::SkipTimeEffectRefs>();
    refs->view = &effect;
    refs->borderNightObj = night;
    auto* animator = effect.GetGameObject().AddComponent<platform::animation::Animator>();
    animator->controller = ItemAnimations::SkipTimeCover();
    refs->animator = animator;
    items.skipTimeEffect = refs;
}

} // namespace

// Call once per scene, after the board is built: a second call would append another set of chest
// buttons and add the logic components again.
void BuildBoardFeatures(platform::Scene& scene) {
    GameObject* logic = FindRoot(scene, "Items");
    GameObject* screen = FindRoot(scene, "Board");
    Logic::ItemsFeature* items = logic ? logic->GetComponent<Logic::ItemsFeature>() : nullptr;
    // Checked before anything is created, so a missing root or ItemsFeature leaves the scene as it
    // was, with only an error logged.
    if (!items || !screen) {
        platform::Log::Error("The board's features need the board: build it first");
        return;
    }
    BuildChestButtons(*screen, *items);
    BuildSkipCooldownsView(scene, *items);
    BuildSkipTimeEffect(scene, *screen, *items);
    PowerUps::BuildBoosterTimers(scene);

    // Added after the builders: a logic that looks up its refs as it starts finds chestsBtns,
    // skipCooldownsView and skipTimeEffect already set.
    logic->AddComponent<Logic::SelectionLogic>();
    logic->AddComponent<Logic::ChestsLogic>();
    logic->AddComponent<Logic::StoredItemsLogic>();
    logic->AddComponent<Logic::ItemsCooldownsLogic>();
    logic->AddComponent<Logic::SkipCooldownsViewLogic>();
    logic->AddComponent<Logic::PowerUpsLogic>();
    logic->AddComponent<Logic::ItemsDevLogic>();
}

} // namespace Items
