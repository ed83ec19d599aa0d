/*
 * Decides when the level-up window is due, fills it and starts the level-up once it closes. New
 * experience leads to ShowOnEnoughExperience, which queues the window; its opening leads to
 * RefreshView and its closing to LevelUpIfPossible. Because the level rises only after closing,
 * the window speaks of playerLevel + 1 throughout. Two amounts are in play: the shown experience
 * drives the bar and its text, the real one decides whether a level-up is possible.
 */
#include "resources/experience/PlayerLevelUpViewLogic.h"

#include "resources/experience/PlayerLevelUpViewRefs.h"

#include "core/localization/Loc.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/components/MyButton.h"

#include <fmt/format.h>

#include <algorithm>

namespace Experience::Logic {

using Room::Data::EnumCharacter;
using Views::Data::EnumView;

namespace {

// Lets a window that lacks a part still draw the others.
void SetShown(platform::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void PlayerLevelUpViewLogic::OnAwake() {
    // Subscribed even when the experience is missing, so the handler has to check for it itself.
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe([this](EnumView view, bool isActive) {
            if (view == EnumView::LevelUp)
                LevelUpIfPossible(isActive);
        });
    if (!_experience)
        return;
    _onExperienceChanged = _experience->OnExperienceChanged.Subscribe(
        [this](const Data::ExperienceTransaction&) { ShowOnEnoughExperience(); });
    _onVisibleExperienceChanged = _experience->OnVisibleExperienceChanged.Subscribe([this] { RefreshView(); });
}

void PlayerLevelUpViewLogic::OnDestroyed() {
    _onSetActive.Disconnect();
    _onExperienceChanged.Disconnect();
    _onVisibleExperienceChanged.Disconnect();
}

// The row the window describes: the next level's, or the table's last one when there is no next.
// With a table ending at 10, a player at level 10 still sees row 10. Null only when the table is
// empty.
const Settings::PlayerLevelSettings* PlayerLevelUpViewLogic::ShownRow() const {
    const Settings::ExperienceSettings& settings = _experience->settings;
    if (const Settings::PlayerLevelSettings* next = settings.Row(_experience->playerLevel + 1))
        return next;
    return settings.playerLevels.empty() ? nullptr : &settings.playerLevels.back();
}

void PlayerLevelUpViewLogic::ShowOnEnoughExperience() {
    if (!_experience)
        return;
    // Uses Row and not ShownRow: the fallback to the last row would make the window due again for
    // a player already at the top. At level 4 with row 5 asking 100, 95 experience does nothing
    // and 105 queues the window.
    const Settings::PlayerLevelSettings* next = _experience->settings.Row(_experience->playerLevel + 1);
    if (!next || _experience->experience < next->experienceForLevelUp)
        return;
    if (_audio)
        _audio->soundsToPlay.push_back(Audio::Data::SoundData{Audio::Data::EnumSound::PlayerLevelUp, 1.0f});
    if (_views)
        _views->AddWaiting(EnumView::LevelUp);
    _experience->EnoughExperienceForLevelUp();
}

// Called with true when the window opens and with false when it closes; the opening only redraws.
void PlayerLevelUpViewLogic::LevelUpIfPossible(bool isActive) {
    if (!_experience)
        return;
    if (isActive) {
        RefreshView();
        return;
    }
    // Tests the threshold again, because the window can also be opened from the level badge at any
    // amount. Closing it with 60 of 100 leaves the level alone. One closing raises the level at
    // most once.
    const Settings::PlayerLevelSettings* next = _experience->settings.Row(_experience->playerLevel + 1);
    if (next && _experience->experience >= next->experienceForLevelUp)
        _experience->LevelUp();
}

// Without the story or the experience the list is empty, and the window simply names nobody.
std::vector<EnumCharacter> PlayerLevelUpViewLogic::FindNewCharactersAtEvents() const {
    if (!_arrivals || !_experience)
        return {};
    return _arrivals->CharactersArrivingAtLevel(_experience->playerLevel + 1);
}

// Keeps the order in which the story brings the characters, so the first ones get the window's few
// slots.
std::vector<CharacterLook> PlayerLevelUpViewLogic::ShownVisitors() const {
    std::vector<CharacterLook> shown;
    for (EnumCharacter character : FindNewCharactersAtEvents()) {
        const std::optional<CharacterLook> look = _looks ? _looks->LookOf(character) : std::nullopt;
        if (!look) {
            // Without its looks the visitor cannot be drawn; the others still are.
            platform::Log::Error(fmt::format("Character {0} visits at level {1} but has no character settings",
                                             static_cast<int>(character), _experience->playerLevel + 1),
                                 this);
            continue;
        }
        // A character who has settings but is not meant for this window is left out silently,
        // unlike one without settings, which is logged.
        if (look->showAtPlayerLevelUp)
            shown.push_back(*look);
    }
    return shown;
}

// Redraws the whole window from the current state and can be called at any time. Repeated slots
// are all hidden before the needed ones are filled, so nothing from an earlier level stays
// visible.
void PlayerLevelUpViewLogic::RefreshView() {
    if (!_experience || !_experience->playerLevelUpView.Get())
        return;
    Refs::PlayerLevelUpViewRefs& view = *_experience->playerLevelUpView;
    const Settings::PlayerLevelSettings* row = ShownRow();
    if (!row)
        return;
    const ExperienceFeature& experience = *_experience;
    if (platform::ui::Text* text = view.playerLevelText.Get())
        text->text = std::to_string(experience.playerLevel);
    if (platform::ui::Text* text = view.playerExpText.Get())
        text->text = fmt::format("{0}/{1}", experience.experienceVisible, row->experienceForLevelUp);
    // The shown part of the threshold, capped at 1: 30 of 120 gives 0.25, and 150 of 120 a full
    // bar. A threshold of 0 counts as full, which also avoids dividing by zero.
    const float fill =
        row->experienceForLevelUp > 0
            ? std::min(static_cast<float>(experience.experienceVisible) / static_cast<float>(row->experienceForLevelUp),
                       1.0f)
            : 1.0f;
    // With the builder's range of 0 to 700, a fill of 0.25 makes the bar 175 wide.
    if (platform::GameObject* bar = view.expFillImage.Get())
        bar->GetTransform().size.x =
            view.expFillImageWidthRange[0] + (view.expFillImageWidthRange[1] - view.expFillImageWidthRange[0]) * fill;
    if (platform::ui::Text* text = view.getOnLevelUpText.Get())
        text->text = Localization::Loc::Localize("get_for_level_up", std::to_string(experience.playerLevel + 1));

    for (const auto& slot : view.rewardItems)
        if (slot.Get())
            slot->GetGameObject().SetActive(false);
    const auto& items = row->itemRewardsForLevelUp;
    // Only the display is cut short: the reward slots take the first items and the rest are
    // logged.
    if (items.size() > view.rewardItems.size())
        platform::Log::Error(fmt::format("Level {0} pays {1} items; the level-up window shows {2}", row->level,
                                         items.size(), view.rewardItems.size()),
                             this);
    for (size_t i = 0; i < items.size() && i < view.rewardItems.size(); ++i) {
        Refs::ItemAtPlayerLevelUpViewRefs* slot = view.rewardItems[i].Get();
        if (!slot)
            continue;
        slot->GetGameObject().SetActive(true);
        if (_items) {
            if (platform::ui::Text* name = slot->nameText.Get())
                name->text = _items->GetItemName(items[i], false);
            if (platform::ui::Image* picture = slot->spriteImage.Get())
                picture->sprite = _items->GetItemSprite(items[i], false);
        }
    }
    SetShown(view.expRewardObj.Get(), row->experienceRewardForLevelUp > 0);
    if (platform::ui::Text* text = view.expRewardText.Get())
        text->text = fmt::format("XP\n +{0}", row->experienceRewardForLevelUp);

    for (const auto& slot : view.characters)
        if (slot.Get())
            slot->GetGameObject().SetActive(false);
    const std::vector<CharacterLook> visitors = ShownVisitors();
    // Visitors beyond the window's slots are dropped without a message.
    for (size_t i = 0; i < visitors.size() && i < view.characters.size(); ++i) {
        Refs::CharacterAtPlayerLevelUpViewRefs* slot = view.characters[i].Get();
        if (!slot)
            continue;
        slot->GetGameObject().SetActive(true);
        if (platform::ui::Image* picture = slot->spriteImage.Get())
            picture->sprite = visitors[i].sprite;
        // The name is localized first and then put into the localized phrase, so both follow the
        // current language.
        if (platform::ui::Text* text = slot->text.Get())
            text->text = Localization::Loc::Localize("visit_of", Localization::Loc::Localize(visitors[i].nameKey));
    }

    DrawNewItems(view);
    DrawNewRecipe(view);
    DrawKombucha(view);

    // The table cannot be empty here, since ShownRow would have returned null and ended the method
    // above.
    const int32_t lastLevel = experience.settings.playerLevels.back().level;
    // At the top level row is the last row, whose threshold may well be met, so the level is
    // compared too. At level 10 of 10 with 500 experience against 400, the player gets the Ok
    // button.
    const bool possible = experience.playerLevel < lastLevel && experience.experience >= row->experienceForLevelUp;
    if (Common::MyButton* button = view.levelUpBtn.Get())
        button->GetGameObject().SetActive(possible);
    if (Common::MyButton* button = view.okBtn.Get())
        button->GetGameObject().SetActive(!possible);
}

// Looks for item types that become available at the next level and for the generator that yields
// each one. The row stays hidden unless such a generator exists.
void PlayerLevelUpViewLogic::DrawNewItems(Refs::PlayerLevelUpViewRefs& view) {
    Refs::NewItemViewRefs* newItem = view.newItemView.Get();
    if (!newItem || !_items)
        return;
    newItem->GetGameObject().SetActive(false);
    // Gives null for an index the view has no slot for, so a view with fewer slots is not read
    // past its end.
    auto slot = [&](size_t i) { return i < newItem->items.size() ? newItem->items[i].Get() : nullptr; };
    const int32_t level = _experience->playerLevel + 1;
    const std::vector<Items::Settings::ItemSettings>& all = _items->settings.items;
    for (const Items::Settings::ItemSettings& candidate : all) {
        if (candidate.availableOnLevel != level)
            continue;
        // A new type is presented by its level 1 item, and that exact item is what the generators'
        // contents are searched for.
        const Items::Data::ItemTypeAndLevel item(candidate.type, 1);
        if (Refs::ItemAtNewItemViewRefs* shown = slot(1)) {
            if (platform::ui::Image* image = shown->itemImage.Get())
                image->sprite = _items->GetItemSprite(item, false);
            SetShown(shown->energyObj.Get(), false);
        }
        // producer and content are set together: the generator, and the entry of its contents that
        // lists the item. The entry is kept because its level tells which level of the generator
        // gives the item.
        const Items::Settings::ItemSettings* producer = nullptr;
        const Items::Settings::StoredItemsSettings* content = nullptr;
        for (const Items::Settings::ItemSettings& generator : all) {
            for (const Items::Settings::StoredItemsSettings& entry : generator.storedItems)
                if (std::find(entry.items.begin(), entry.items.end(), item) != entry.items.end()) {
                    producer = &generator;
                    content = &entry;
                    break;
                }
            // The break above leaves only the loop over entries. This one ends the search, so the
            // first generator in settings order wins.
            if (producer)
                break;
        }
        if (!producer)
            continue;
        newItem->GetGameObject().SetActive(true);
        // Built from the entry's level: an entry of level 3 shows the generator's level 3 picture
        // and name.
        const Items::Data::ItemTypeAndLevel generatorItem(producer->type, content->level);
        if (Refs::ItemAtNewItemViewRefs* source = slot(0)) {
            if (platform::ui::Image* image = source->itemImage.Get())
                image->sprite = _items->GetItemSprite(generatorItem, false);
            SetShown(source->energyObj.Get(), true);
        }
        if (platform::ui::Text* text = newItem->infoText.Get())
            text->text = Localization::Loc::Localize(
                "new_item_from",
                std::vector<std::string>{_items->GetItemName(item, false), _items->GetItemName(generatorItem, false)});
    }
}

// Shows the first recipe that needs exactly the next level; a second one for the same level is not
// shown.
void PlayerLevelUpViewLogic::DrawNewRecipe(Refs::PlayerLevelUpViewRefs& view) {
    Refs::NewRecipeViewRefs* recipeView = view.newRecipeView.Get();
    if (!recipeView || !_items)
        return;
    const int32_t level = _experience->playerLevel + 1;
    const auto& recipes = _items->settings.mortar.recipes;
    const auto recipe = std::find_if(recipes.begin(), recipes.end(), [&](const Items::Settings::RecipeSettings& r) {
        return r.requiredPlayerLevel == level;
    });
    // Set before the return, so a recipe left from an earlier level is hidden when the next level
    // has none.
    recipeView->GetGameObject().SetActive(recipe != recipes.end());
    if (recipe == recipes.end())
        return;
    for (size_t i = 0; i < recipeView->ingredientsImages.size(); ++i) {
        platform::ui::Image* image = recipeView->ingredientsImages[i].Get();
        if (!image)
            continue;
        // With two ingredients, pictures 0 and 1 are shown and picture 2 is hidden.
        const bool shown = i < recipe->ingredients.size();
        image->GetGameObject().SetActive(shown);
        if (shown)
            image->sprite = _items->GetItemSprite(recipe->ingredients[i], false);
    }
    // Plus i stands between ingredients i and i + 1, so it needs both: two ingredients show plus 0
    // only. Adding 1 to i, instead of taking 1 from the unsigned size, keeps an empty list from
    // wrapping round.
    for (size_t i = 0; i < recipeView->plusesObjs.size(); ++i)
        SetShown(recipeView->plusesObjs[i].Get(), i + 1 < recipe->ingredients.size());
    if (platform::ui::Image* image = recipeView->resultImage.Get())
        image->sprite = _items->GetItemSprite(recipe->result, false);
}

// Both hints follow the level of the first mandrake recipe. If it needs level 8, the juice hint
// shows while the player is at level 6 and the kombucha hint at level 7; at other levels both are
// hidden.
void PlayerLevelUpViewLogic::DrawKombucha(Refs::PlayerLevelUpViewRefs& view) {
    // Without items an empty list stands in; the const reference keeps that temporary alive until
    // the method ends.
    const auto& recipes = _items ? _items->settings.mandrake.recipes : std::vector<Items::Settings::RecipeSettings>();
    // No mandrake recipe is an authoring fault; neither hint is shown then.
    const int32_t required = recipes.empty() ? -1 : recipes.front().requiredPlayerLevel;
    // The test for 0 or more keeps the -1 that marks a missing recipe from ever matching a level.
    SetShown(view.mandrakeToJuiceView.Get(), required >= 0 && required == _experience->playerLevel + 2);
    SetShown(view.kombuchaView.Get(), required >= 0 && required == _experience->playerLevel + 1);
}

} // namespace Experience::Logic
