/*
 * Turns a fresh merge result into a balloon offer and carries that offer through to a purchase.
 * OnUpdate spots a new result by comparing it with the one from the previous frame, looks it up
 * among the quests in progress and hands a filled BalloonData to the common logic. A tap stores
 * that data in _current, the buy button stores a target cell in _currentCell and creates a shop
 * transaction, and the shop's completion or failure event ends the flow. Both fields must
 * therefore be set before the transaction is created.
 */
#include "shop/balloons/BalloonsWithItemLogic.h"

#include "shop/balloons/BuyBalloonItemRefs.h"
#include "wallet/currency/CurrencyTransaction.h"

#include "core/localization/Loc.h"
#include "items/data/ItemSpawnData.h"
#include "items/refs/CellRefs.h"
#include "items/settings/ItemKeywordReader.h"
#include "views/ViewRefs.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>

namespace Balloons {

using Data::EnumBalloonType;
using Items::Data::ItemTypeAndLevel;
using Shop::Data::EnumCurrencyChangeCategory;

int32_t BalloonsWithItemLogic::DiscountPercent(int32_t price, int32_t discountPrice) {
    if (price <= 0)
        return 0;
    // Dividing as double keeps the fraction until the end, and the cut goes toward zero: 30
    // against 20 gives 33.3 and shows 33. A discount price above the full one would give a
    // negative percentage.
    return static_cast<int32_t>(std::trunc((static_cast<double>(price) - discountPrice) / price * 100.0));
}

void BalloonsWithItemLogic::OnAwake() {
    if (_balloons) {
        for (BalloonRefs* refs : _balloons->balloons)
            if (refs && refs->btn)
                _buttonListeners.emplace_back(
                    platform::Ref<platform::ui::Button>(refs->btn),
                    refs->btn->onClick.AddListener([this, refs] { ShowBuyBoosterPopup(*refs); }));
        if (BuyBalloonItemRefs* window = _balloons->buyBalloonItemView; window && window->buyButton)
            _buttonListeners.emplace_back(platform::Ref<platform::ui::Button>(window->buyButton),
                                          window->buyButton->onClick.AddListener([this] { BuyItemBtnClicked(); }));
    }
    if (_shop) {
        _onComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const Shop::Logic::ShopFeature::TransactionPtr& t) { TransactionComplete(t); });
        _onFailed = _shop->OnTransactionFailed.Subscribe(
            [this](const Shop::Logic::ShopFeature::TransactionPtr& t) { TransactionFailed(t); });
    }
    // A cheat: outside developer mode it answers that it works only there, like the other cheats.
    GetEngine().Console().Register(DebugCommand, "Spawns a balloon with an item",
                                   [this](const std::string& args) { return SpawnBalloonDebug(args); });
    // Lets OnDestroyed unregister the command only if OnAwake got as far as registering it.
    _commandRegistered = true;
}

void BalloonsWithItemLogic::OnStart() {
    ShowBalloonOnGameStart();
    // The saved balloons may arrive after the start; they are shown then.
    if (_saveAndLoad)
        _onLoadingComplete = _saveAndLoad->OnLoadingComplete.Subscribe([this] { ShowBalloonOnGameStart(); });
}

void BalloonsWithItemLogic::ShowBalloonOnGameStart() {
    if (!_balloons || !_common)
        return;
    // Skipping active balloons lets this run both at start and after loading without showing one
    // twice.
    for (BalloonRefs* refs : _balloons->balloons)
        if (refs && refs->Holds(EnumBalloonType::Item) && !refs->isActive)
            _common->ShowBalloon(*refs);
}

void BalloonsWithItemLogic::OnDestroyed() {
    _onComplete.Disconnect();
    _onFailed.Disconnect();
    _onLoadingComplete.Disconnect();
    // The listeners capture this, so they must not outlive it; a button that is already gone gives
    // null and is skipped.
    for (auto& [button, id] : _buttonListeners)
        if (platform::ui::Button* live = button.Get())
            live->onClick.RemoveListener(id);
    _buttonListeners.clear();
    if (_commandRegistered)
        GetEngine().Console().Unregister(DebugCommand);
}

void BalloonsWithItemLogic::OnUpdate() {
    if (!_items)
        return;
    // Has to come before the two assignments below: they record this frame's result as seen, and
    // done first they would make every merge look old.
    ShowBalloonsAtItemsMatch();
    _matchResult = _items->matchResult;
    _matchResultItem = _matchResult ? _matchResult->result : nullptr;
}

bool BalloonsWithItemLogic::CarriesItem(ItemTypeAndLevel item) const {
    // Looks at the data and not at isActive, so a loaded balloon that is not yet on show counts
    // too. This keeps two balloons from offering the same item at once.
    for (const BalloonRefs* refs : _balloons->balloons)
        if (refs && refs->data && refs->data->resultItem == item)
            return true;
    return false;
}

void BalloonsWithItemLogic::ShowBalloonsAtItemsMatch() {
    if (!_balloons || !_common || !_quests)
        return;
    const auto& match = _items->matchResult;
    const std::shared_ptr<Items::Data::ItemData> result = match ? match->result : nullptr;
    // Compares the pointers, not type and level, so two merges in a row that give equal items both
    // count as new. _matchResultItem shares ownership of the old result, so its address cannot be
    // reused by a new one while it is compared.
    if (!result || result == _matchResultItem)
        return;
    const ItemTypeAndLevel candidate = result->typeAndLevel;
    const std::vector<Quests::QuestBalloons> quests = _quests->BalloonsOfQuestsInProgress();
    if (CarriesItem(candidate))
        return;
    // Points into the local quests vector, so it is valid only within this call. The search does
    // not stop at a hit: if two quests list the item, at index 0 and index 2, the later quest and
    // index 2 are used together.
    const Quests::QuestBalloons* matched = nullptr;
    size_t index = 0;
    for (const Quests::QuestBalloons& entry : quests)
        for (size_t i = 0; i < entry.balloons.size(); ++i)
            if (entry.balloons[i] == candidate) {
                matched = &entry;
                index = i;
            }
    if (!matched)
        return;
    // Quest and item together form the key, so the same item may still be offered for another
    // quest.
    const Data::BalloonQuestData offered{matched->questId, candidate};
    const auto& record = _balloons->boosterBalloonsQuests;
    if (std::find(record.begin(), record.end(), offered) != record.end())
        return;
    // Both price lists run parallel to the balloon list: an item at index 2 needs at least three
    // entries in each.
    if (index >= matched->prices.size() || index >= matched->pricesWithDiscount.size()) {
        platform::Log::Error("Balloons: quest " + matched->questId + " lists a balloon item at " +
                                 std::to_string(index) + " without a price; no balloon is offered for it",
                             this);
        return;
    }
    const int32_t price = matched->prices[index];
    const int32_t discountPrice = matched->pricesWithDiscount[index];
    if (price < 0 || discountPrice < 0) {
        platform::Log::Error("Balloons: quest " + matched->questId + " prices its balloon item " +
                                 std::to_string(index) + " below 0; no balloon is offered for it",
                             this);
        return;
    }
    // Tested before the offer is recorded, because a recorded offer is never made again. With a
    // full pool nothing is noted, and a later merge of the same item can still bring the balloon.
    const bool freeSlot = std::any_of(_balloons->balloons.begin(), _balloons->balloons.end(),
                                      [](const BalloonRefs* refs) { return refs && refs->IsFree(); });
    if (!freeSlot)
        return;
    auto data = std::make_shared<Data::BalloonData>();
    data->type = EnumBalloonType::Item;
    data->resultItem = candidate;
    data->price = price;
    data->discountPrice = discountPrice;
    data->heightPercent = 100;
    _common->ShowBalloon(data);
    // This list goes into the save, which makes the once-only rule hold across sessions.
    _balloons->boosterBalloonsQuests.push_back(offered);
}

void BalloonsWithItemLogic::SetWindowActive(bool active) {
    if (_balloons && _balloons->buyBalloonItemView && _balloons->buyBalloonItemView->view)
        _balloons->buyBalloonItemView->view->isActive = active;
}

void BalloonsWithItemLogic::ShowBuyBoosterPopup(BalloonRefs& balloon) {
    if (balloon.isDragging || !balloon.Holds(EnumBalloonType::Item) || !_balloons)
        return;
    // Shares the balloon's own data instead of copying it; TransactionComplete later finds the
    // balloon by this pointer.
    _current = balloon.data;
    SetWindowActive(true);
    BuyBalloonItemRefs* window = _balloons->buyBalloonItemView;
    if (!window)
        return;
    const ItemTypeAndLevel item = _current->resultItem;
    if (_items) {
        for (platform::ui::Image* image : window->itemImages)
            if (image)
                image->sprite = _items->GetItemSprite(item, false);
        // A merge raises the level by one, so a level 3 offer shows the level 4 sprite as its
        // result.
        if (window->resultItemImage)
            window->resultItemImage->sprite = _items->GetItemSprite(ItemTypeAndLevel(item.type, item.level + 1), false);
    }
    if (window->priceWithDiscount)
        window->priceWithDiscount->text = std::to_string(_current->discountPrice);
    if (window->actualPrice)
        window->actualPrice->text = std::to_string(_current->price);
    if (window->discountPercentage) {
        // Only warns: the text is still set and reads 0%, as DiscountPercent returns 0 for such a
        // price.
        if (_current->price <= 0)
            platform::Log::Warning("Balloons: an item balloon with a full price of " + std::to_string(_current->price) +
                                       " shows no discount",
                                   this);
        window->discountPercentage->text = Localization::Loc::Localize("sale") + "\n" +
                                           std::to_string(DiscountPercent(_current->price, _current->discountPrice)) +
                                           "%";
    }
}

void BalloonsWithItemLogic::HideBuyBoosterPopup() {
    SetWindowActive(false);
}

void BalloonsWithItemLogic::BuyItemBtnClicked() {
    if (!_current || !_items || !_shop)
        return;
    // The cell is looked up before any payment, so a full board leads to the free-space view and
    // no emeralds are asked for. It is kept for TransactionComplete, which places the item there.
    _currentCell = _items->GetFreeCell(Items::Data::EnumField::Main);
    if (!_currentCell) {
        HideBuyBoosterPopup();
        if (_views)
            _views->SetActive(::Views::Data::EnumView::NeedFreeSpace, true);
        return;
    }
    // The discount price is what gets charged. With a cost of 40 and 30 emeralds, the transaction
    // carries -40 and a false affordability flag; exactly 40 emeralds would be enough.
    const int32_t cost = _current->discountPrice;
    _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
        "balloon_item", EnumCurrencyChangeCategory::BalloonItem, Shop::Data::EnumCurrencyType::Emeralds, -cost,
        _shop->emeralds >= cost, false));
}

void BalloonsWithItemLogic::TransactionFailed(const Shop::Logic::ShopFeature::TransactionPtr& transaction) {
    // The shop reports transactions of other categories through the same event, so those are
    // filtered out first.
    if (!transaction || transaction->category != EnumCurrencyChangeCategory::BalloonItem)
        return;
    // The balloon and _current are left alone, so the player can tap the balloon again after
    // getting emeralds.
    _shop->OpenShop(Shop::Data::EnumShopPart::EmeraldsPacks);
    HideBuyBoosterPopup();
}

void BalloonsWithItemLogic::TransactionComplete(const Shop::Logic::ShopFeature::TransactionPtr& transaction) {
    if (!transaction || transaction->category != EnumCurrencyChangeCategory::BalloonItem || !_current)
        return;
    if (_items && _currentCell) {
        auto item =
            std::make_shared<Items::Data::ItemData>(_current->resultItem, Items::Data::EnumField::Main,
                                                    _currentCell->position, Items::Data::EnumItemAccessState::Opened);
        _items->AddItemInSpawnOrder(
            std::make_shared<Items::Data::ItemSpawnData>(item, Items::Data::EnumItemSpawnReason::Balloon, 0.0f));
    }
    // Matching by pointer pops the very balloon that was bought, even if another holds equal
    // values. The loop stops there, as one purchase uses up one balloon.
    if (_balloons && _common)
        for (BalloonRefs* refs : _balloons->balloons)
            if (refs && refs->data == _current) {
                _common->HideBalloon(*refs, true);
                break;
            }
    HideBuyBoosterPopup();
    // Cleared last because the item and the balloon search above need it. Once it is empty, a
    // further completion event or buy click does nothing until a balloon is tapped again.
    _current.reset();
}

std::string BalloonsWithItemLogic::SpawnBalloonDebug(const std::string& args) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_items || !_common)
        return "The balloons are not available";
    // Leading spaces are skipped and the rest is cut at the next space: "  3 some item" gives
    // level text "3" and name "some item", so names may contain spaces. With no second word both
    // texts stay empty, which ends in the usage text.
    const size_t first = args.find_first_not_of(' ');
    const size_t space = first == std::string::npos ? std::string::npos : args.find(' ', first);
    const std::string levelText = space == std::string::npos ? std::string() : args.substr(first, space - first);
    const std::string itemName = space == std::string::npos ? std::string() : args.substr(space + 1);
    int32_t level = 0;
    const auto [end, error] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    // The end test refuses trailing characters such as "3x", and the error test covers text that
    // is no number or does not fit an int32_t.
    if (levelText.empty() || error != std::errc() || end != levelText.data() + levelText.size() || level < 1)
        return "Usage: balloon_with_item <level> <item>";
    const Items::Data::EnumItemType type = Items::Settings::ItemKeywordReader(&_items->settings).ToItemType(itemName);
    if (type == Items::Data::EnumItemType::None)
        return "No item " + itemName;
    auto data = std::make_shared<Data::BalloonData>();
    data->type = EnumBalloonType::Item;
    data->resultItem = ItemTypeAndLevel(type, level);
    // Equal prices make the window show a 0% discount. The balloon is not added to
    // boosterBalloonsQuests, so it uses up no quest's offer.
    data->price = 100;
    data->discountPrice = 100;
    data->heightPercent = 100;
    if (!_common->ShowBalloon(data))
        return "Every balloon is on show";
    return {};
}

} // namespace Balloons
