/*
 * Turns results that other features leave behind into pop-ups, by polling. OnUpdate compares the
 * latest generation and match results with the ones it handled last, so a result opens its pop-up
 * once, however many frames it stays in place. The open state lives on the pop-up's record in
 * TutorialFeature or on its view: the show and hide paths write it, and the functions installed by
 * BindScreens read it back for the screen logic. The close listeners and the step-running function
 * set up on waking are taken off in OnDestroyed.
 */
#include "tutorial/PopupsLogic.h"

#include "core/localization/Loc.h"
#include "views/View.h"
#include "views/ViewRefs.h"
#include "views/ViewsBaseLogic.h"
#include "views/ViewsCustomLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace Tutorial::Logic {

using Views::Data::EnumView;

void PopupsLogic::OnAwake() {
    if (!_tutorial)
        return;
    if (auto& popup = _tutorial->playerLevelRequiredPopup; popup && popup->closeBtn)
        _playerLevelCloseListener = popup->closeBtn->onClick.AddListener([this] { HidePlayerLevelRequiredPopup(); });
    if (auto& popup = _tutorial->itemWasOpenedPopup; popup && popup->closeBtn)
        _itemOpenedCloseListener = popup->closeBtn->onClick.AddListener([this] { HideItemWasOpenedPopup(); });
    BindScreens();
}

// The close listeners capture this object, so they must come off buttons that may outlive it.
void PopupsLogic::OnDestroyed() {
    if (!_tutorial)
        return;
    if (auto& popup = _tutorial->playerLevelRequiredPopup; popup && popup->closeBtn)
        popup->closeBtn->onClick.RemoveListener(_playerLevelCloseListener);
    if (auto& popup = _tutorial->itemWasOpenedPopup; popup && popup->closeBtn)
        popup->closeBtn->onClick.RemoveListener(_itemOpenedCloseListener);
    if (_viewsBase)
        _viewsBase->tutorialStepRunning = nullptr;
}

void PopupsLogic::BindScreens() {
    // The functions below hold their own Ref to the feature instead of this object, so they do not
    // depend on its lifetime and answer false or nothing once the Ref is empty.
    platform::Ref<TutorialFeature> tutorial(_tutorial.Get());
    if (_viewsBase)
        _viewsBase->tutorialStepRunning = [tutorial] { return tutorial && tutorial->IsStepRunning(); };
    if (!_viewsCustom)
        return;
    // A pop-up that is not in the scene answers nothing, and its screen is left alone.
    _viewsCustom->Bind(EnumView::PlayerLevelRequiredTutorial, [tutorial]() -> std::optional<bool> {
        if (!tutorial || !tutorial->playerLevelRequiredPopup)
            return std::nullopt;
        return tutorial->playerLevelRequiredPopup->isActive;
    });
    _viewsCustom->Bind(EnumView::MatchWithLockedItemFirstTutorial, [tutorial]() -> std::optional<bool> {
        // The state is read from the view here, not from the record, so a missing view counts as a
        // missing pop-up.
        if (!tutorial || !tutorial->matchWithLockedItemFirstPopup || !tutorial->matchWithLockedItemFirstPopup->view)
            return std::nullopt;
        return tutorial->matchWithLockedItemFirstPopup->view->isActive;
    });
    _viewsCustom->Bind(EnumView::ItemWasOpenedTutorial, [tutorial]() -> std::optional<bool> {
        if (!tutorial || !tutorial->itemWasOpenedPopup)
            return std::nullopt;
        return tutorial->itemWasOpenedPopup->isActive;
    });
    _viewsCustom->Bind(EnumView::DragItemsToMortarTutorial, [tutorial]() -> std::optional<bool> {
        if (!tutorial || !tutorial->dragItemsToMortarPopup)
            return std::nullopt;
        return tutorial->dragItemsToMortarPopup->isActive;
    });
}

// Reached from the close button, by tap or back key. The record's flag has to be cleared along
// with the view's, because the bound screen follows the record.
void PopupsLogic::HidePlayerLevelRequiredPopup() {
    auto& popup = _tutorial->playerLevelRequiredPopup;
    if (!popup)
        return;
    popup->isActive = false;
    if (popup->view)
        popup->view->isActive = false;
}

void PopupsLogic::HideItemWasOpenedPopup() {
    auto& popup = _tutorial->itemWasOpenedPopup;
    if (!popup)
        return;
    popup->isActive = false;
    if (popup->view)
        popup->view->Hide();
}

// The pop-up must exist: both calls in OnUpdate check it first. View and text are optional.
void PopupsLogic::ShowPlayerLevelRequired(const std::string& text) {
    auto& popup = _tutorial->playerLevelRequiredPopup;
    popup->isActive = true;
    if (popup->view)
        popup->view->isActive = true;
    if (popup->text)
        popup->text->text = text;
}

void PopupsLogic::OnUpdate() {
    if (!_tutorial || !_items)
        return;
    TutorialFeature& tutorial = *_tutorial;
    // Back is handled ahead of the new results, so one press cannot close a pop-up that opens in
    // the same frame. It invokes the close button, which runs the same listeners as a tap.
    const bool back = GetEngine().GetInput().GetKeyDown(platform::KeyCode::Escape);
    if (auto& popup = tutorial.playerLevelRequiredPopup; back && popup && popup->isActive && popup->closeBtn)
        popup->closeBtn->onClick.Invoke();
    if (auto& popup = tutorial.itemWasOpenedPopup; back && popup && popup->isActive && popup->closeBtn)
        popup->closeBtn->onClick.Invoke();
    if (auto& popup = tutorial.matchWithLockedItemFirstPopup;
        back && popup && popup->view && popup->view->isActive && popup->closeBtn)
        popup->closeBtn->onClick.Invoke();

    // Results are told apart by pointer. The shared_ptr kept here holds the old result alive, so a
    // later one cannot reuse its address and pass for it.
    if (auto& popup = tutorial.energyRequiredPopup; popup && _items->itemGenerationResult != _itemGenerationResult) {
        _itemGenerationResult = _items->itemGenerationResult;
        if (_itemGenerationResult && !_itemGenerationResult->success && _itemGenerationResult->notEnoughtEnergy &&
            popup->view) {
            popup->view->isActive = true;
            // Opened at 3 energy, the pop-up stays while energy is 3 or less and goes at 4.
            _energyAtEnergyRequired = _energy ? _energy->energy : 0;
        }
    }
    // "Out of energy!" is no longer true once energy came back: the pop-up goes.
    if (auto& popup = tutorial.energyRequiredPopup;
        popup && popup->view && popup->view->isActive && _energy && _energy->energy > _energyAtEnergyRequired)
        popup->view->isActive = false;

    const Items::Logic::ItemsFeature::MatchResultPtr& result = _items->matchResult;
    // Worked out before _matchResult is updated at the end, so both checks below agree; one result
    // can open the level pop-up and the item-opened pop-up together.
    const bool newResult = result && result != _matchResult;
    if (newResult && result->requiredPlayerLevel != 0 && tutorial.playerLevelRequiredPopup)
        ShowPlayerLevelRequired(
            Localization::Loc::Localize("reach_level", std::to_string(result->requiredPlayerLevel)));
    // The request is cleared only when there is a pop-up to show it, and stays pending until then.
    // It shares the pop-up with the match check above, so its text wins when both fall in one
    // frame.
    if (tutorial.needShowPlayerLevelRequiredForEvent && tutorial.playerLevelRequiredPopup) {
        tutorial.needShowPlayerLevelRequiredForEvent = false;
        const int32_t level = _dungeons ? _dungeons->settings.dungeonEventPlayerLevelRequirement : 0;
        ShowPlayerLevelRequired(Localization::Loc::Localize("reach_level_to_unlock_the_event", std::to_string(level)));
    }
    if (newResult && result->itemWasOpened && tutorial.itemWasOpenedPopup) {
        tutorial.itemWasOpenedPopup->isActive = true;
        if (tutorial.itemWasOpenedPopup->view)
            tutorial.itemWasOpenedPopup->view->Show();
    }
    // Stored even when null, so whatever follows a null counts as new.
    _matchResult = result;
}

} // namespace Tutorial::Logic
