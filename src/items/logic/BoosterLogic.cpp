/*
 * Asks the player to confirm before a booster is used, and turns the answer into a new match
 * result. OnUpdate watches the board's shared matchResult and passes a suitable one to OpenView,
 * which remembers it in _asked while the window is open. UseBooster publishes a successful copy of
 * it, and CloseView forgets it. Results are told apart by pointer, so each one is looked at once.
 */
#include "items/logic/BoosterLogic.h"

#include "core/localization/Loc.h"
#include "items/refs/UseBoosterViewRefs.h"
#include "views/ViewRefs.h"

namespace Items::Logic {

using Data::EnumItemType;
using Data::ItemTypeAndLevel;

namespace {

// Accepts null and answers false for it, so callers need no check of their own first.
bool IsBooster(const ItemsFeature::ItemDataPtr& item) {
    return item &&
           (item->typeAndLevel.type == EnumItemType::Booster || item->typeAndLevel.type == EnumItemType::XmasBooster);
}

} // namespace

void BoosterLogic::OnAwake() {
    Refs::UseBoosterViewRefs* view = _items->useBoosterView.Get();
    if (!view)
        return;
    if (view->cancelBtn)
        _cancelListener = view->cancelBtn->onClick.AddListener([this] { CloseView(); });
    if (view->yesBtn)
        _yesListener = view->yesBtn->onClick.AddListener([this] { UseBooster(); });
}

// A listener index stays at -1 when its button was absent in OnAwake, and then there is nothing to
// remove.
void BoosterLogic::OnDestroyed() {
    Refs::UseBoosterViewRefs* view = _items ? _items->useBoosterView.Get() : nullptr;
    if (!view)
        return;
    if (view->cancelBtn && _cancelListener >= 0)
        view->cancelBtn->onClick.RemoveListener(_cancelListener);
    if (view->yesBtn && _yesListener >= 0)
        view->yesBtn->onClick.RemoveListener(_yesListener);
}

void BoosterLogic::OnUpdate() {
    // The pointers are compared, not the contents: a second drop of the same two items counts as
    // new if it comes as a new object.
    if (!_items || _items->matchResult == _lastMatchResult)
        return;
    _lastMatchResult = _items->matchResult;
    const ItemsFeature::MatchResultPtr& result = _lastMatchResult;
    if (!result || !result->withBoosterAndCanBeUsed || result->success || result->matchWithLockedItemFirst)
        return;
    OpenView(result);
}

// The booster may be either item of the pair, so the two are sorted out first. If both are
// boosters, item1 acts as the booster and item2 as the item to raise.
void BoosterLogic::OpenView(const ItemsFeature::MatchResultPtr& result) {
    const ItemsFeature::ItemDataPtr& source = IsBooster(result->item1) ? result->item2 : result->item1;
    const ItemsFeature::ItemDataPtr& booster = IsBooster(result->item1) ? result->item1 : result->item2;
    if (!source || !booster)
        return;
    _asked = result;
    // Written into the shared result itself, so whoever holds that result sees it. It is set even
    // when there is no window to show.
    result->noNeedToSwap = true;
    Refs::UseBoosterViewRefs* view = _items->useBoosterView.Get();
    if (!view)
        return;
    const ItemsFeature& items = *_items;
    // The preview is the same type one level up: a level 3 item shows level 4 as its result.
    const ItemTypeAndLevel next(source->typeAndLevel.type, source->typeAndLevel.level + 1);
    if (view->sourceItemImage)
        view->sourceItemImage->sprite = items.GetItemSprite(source->typeAndLevel, true);
    if (view->resultItemImage)
        view->resultItemImage->sprite = items.GetItemSprite(next, true);
    if (view->boosterImage)
        view->boosterImage->sprite = items.GetItemSprite(booster->typeAndLevel, true);
    if (view->infoText)
        view->infoText->text =
            Localization::Loc::Localize("do_you_want_to_use_booster", items.GetItemName(source->typeAndLevel, false));
    SetViewActive(true);
}

// Clearing _asked means that a later yes without a new question changes nothing.
void BoosterLogic::CloseView() {
    SetViewActive(false);
    _asked = nullptr;
}

void BoosterLogic::UseBooster() {
    // Kept in a local first, because CloseView clears _asked.
    const ItemsFeature::MatchResultPtr asked = _asked;
    CloseView();
    if (!asked)
        return;
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::BoosterLevelup, 1.0f});
    // A copy, so the failed result stays as it was for anyone still holding it, and the new
    // address marks this as a new result.
    auto confirmed = std::make_shared<Data::MatchResult>(*asked);
    confirmed->success = true;
    // Seen as this logic's own, so the confirmed drop does not open the window again.
    _lastMatchResult = confirmed;
    _items->matchResult = confirmed;
}

void BoosterLogic::SetViewActive(bool active) {
    Refs::UseBoosterViewRefs* view = _items->useBoosterView.Get();
    if (view && view->view)
        view->view->isActive = active;
}

} // namespace Items::Logic
