/*
 * Pairs upgrade records with window cards by index and rebuilds the drawn state on every refresh.
 * Refresh hands each record to ValidateView, which stores it on the card, fills the resource rows
 * and then lets CalculateViewData set the bar, price and final-stage parts. Clicks read the record
 * and item stored by that drawing, so buttons are bound once in OnAwake and still act on current
 * data. Using items or purchasing goes through the astronomy feature and ends in another refresh.
 * The private drawing helpers use the astronomy feature unchecked and rely on their callers having
 * tested it.
 */
#include "events/astronomy/views/AstronomyUpgradesViewLogic.h"

#include "common/DelayedCallUtil.h"
#include "common/IntToRoman.h"
#include "core/localization/Loc.h"
#include "items/refs/ItemRefs.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Astronomy::Views {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::ItemTypeAndLevel;
using ::Views::Data::EnumView;

void AstronomyUpgradesViewLogic::OnAwake() {
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](EnumView view, bool isActive) {
            // The event reports other views and closings too; only the opening of this window
            // needs a redraw.
            if (view != EnumView::AstronomyUpgrade || !isActive)
                return;
            Refresh();
            // The scroll to the top (1.0 is the top of the vertical range) waits 0.2 seconds after
            // the cards are redrawn. The references are tested again inside the call because it
            // runs later than this handler.
            Common::DelayedCallUtil::DelayedCall(*this, 0.2f, [this] {
                if (_astronomy && _astronomy->upgradesView && _astronomy->upgradesView->scroll)
                    _astronomy->upgradesView->scroll->SetVerticalNormalizedPosition(1.0f);
            });
        }));
    if (_items) {
        // Button states and labels depend on the opened pieces on the astronomy board, so a spawn
        // or removal there makes them stale. Items of other fields are ignored, and a hidden
        // window is left alone since opening it redraws the cards anyway.
        const auto onBoard = [this](const Items::Data::BoardItem& item) {
            if (item.data && item.data->field == EnumField::Astronomy && IsShown())
                Refresh();
        };
        _connections.push_back(_items->OnAfterItemSpawned.Subscribe(onBoard));
        _connections.push_back(_items->OnItemDestroyed.Subscribe(onBoard));
    }
    if (!_astronomy)
        return;
    // Not limited to a shown window, unlike the board handler above: the cards follow a new goal
    // even while hidden.
    _connections.push_back(
        _astronomy->OnUpgradeGoalUpdated.Subscribe([this](const Data::AstronomyUpgradeData&) { Refresh(); }));
    if (AstronomyViewRefs* screen = _astronomy->view.Get();
        screen && screen->openUpgradesBtn && screen->openUpgradesBtn->btn)
        screen->openUpgradesBtn->btn->onClick.AddListener([this] { DebugShow(); });
    if (AstronomyUpgradesViewRefs* window = _astronomy->upgradesView.Get())
        for (const auto& card : window->upgradesViews)
            if (card)
                BindCard(*card);
}

void AstronomyUpgradesViewLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
}

// Only asks for the view to be activated; drawing is left to the OnSetActive subscription made in
// OnAwake.
void AstronomyUpgradesViewLogic::DebugShow() {
    if (_views)
        _views->SetActive(EnumView::AstronomyUpgrade, true);
}

// A missing feature, window or view counts as not shown.
bool AstronomyUpgradesViewLogic::IsShown() const {
    const AstronomyUpgradesViewRefs* window = _astronomy ? _astronomy->upgradesView.Get() : nullptr;
    return window && window->view && window->view->isActive;
}

// Run once per card from OnAwake; Refresh does not repeat it, since binding again would add
// further listeners to the same buttons. The handlers keep references to the card and row, not to
// a record or item, so they follow whatever the latest drawing stored there.
void AstronomyUpgradesViewLogic::BindCard(AstronomyUpgradeViewRefs& card) {
    platform::Ref<AstronomyUpgradeViewRefs> held = &card;
    if (card.infoButton)
        card.infoButton->onClick.AddListener([this, held] {
            if (held)
                ShowInfo(*held);
        });
    if (card.purchaseButton && card.purchaseButton->button)
        card.purchaseButton->button->onClick.AddListener([this, held] {
            if (held)
                OnPurchaseClicked(*held);
        });
    for (const auto& row : card.requireItemRefsList) {
        if (!row)
            continue;
        platform::Ref<AstronomyUpgradeRequireItemRefs> heldRow = row;
        if (row->useButton)
            row->useButton->onClick.AddListener([this, held, heldRow] {
                if (held && heldRow)
                    OnUseButtonClicked(*held, *heldRow);
            });
        if (row->infoButton)
            row->infoButton->onClick.AddListener([this, heldRow] {
                // The item is read at the click, so a row given another resource by a later goal
                // opens the right info without being bound again.
                if (heldRow && _info)
                    _info->ShowItemInfo(heldRow->item, ItemInfo::Data::EnumSource::AstronomyUpgrades,
                                        ItemInfo::Data::EnumItemInfoPage::None, nullptr);
            });
    }
}

void AstronomyUpgradesViewLogic::Refresh() {
    AstronomyUpgradesViewRefs* window = _astronomy ? _astronomy->upgradesView.Get() : nullptr;
    if (!window)
        return;
    const auto& records = _astronomy->upgradesData;
    for (size_t i = 0; i < window->upgradesViews.size(); ++i) {
        AstronomyUpgradeViewRefs* card = window->upgradesViews[i].Get();
        if (!card)
            continue;
        // Card i belongs to record i. A card past the end of the records, or one whose record is
        // null, is hidden and not drawn.
        card->GetGameObject().SetActive(i < records.size() && records[i]);
        if (i < records.size() && records[i])
            ValidateView(records[i], *card);
    }
    // Records beyond the last card are not drawn; the mismatch is only logged, and the cards that
    // exist keep working.
    if (records.size() > window->upgradesViews.size())
        platform::Log::Error("The upgrades window has fewer cards than the astronomy event has generator types");
}

int32_t AstronomyUpgradesViewLogic::GetItemsAmount(ItemTypeAndLevel item) const {
    if (!_items)
        return 0;
    const Items::Logic::BoardRecords items =
        _items->GetRecords(EnumField::Astronomy, item, EnumItemAccessState::Opened);
    // Pieces already marked for destruction can still be among the records, so they are left out:
    // five opened records with one marked give 4. This count drives both the use button and the
    // amount handed in.
    return static_cast<int32_t>(
        std::count_if(items.begin(), items.end(), [](const Items::Data::BoardItem& i) { return !i.needToDestroy; }));
}

void AstronomyUpgradesViewLogic::ValidateView(const AstronomyFeature::UpgradePtr& record,
                                              AstronomyUpgradeViewRefs& card) {
    // Stored before the rows are drawn, and what the card's buttons later act on.
    card.upgradeData = record;
    const auto* goal = record->GetActualGoal(_astronomy->astronomyUpgradesSettings);
    // No goal means zero resources, so the rows are all hidden and goal is never read while null.
    const size_t resources = goal ? goal->resources.size() : 0;
    for (size_t k = 0; k < card.requireItemRefsList.size(); ++k) {
        AstronomyUpgradeRequireItemRefs* row = card.requireItemRefsList[k].Get();
        if (!row)
            continue;
        row->GetGameObject().SetActive(k < resources);
        if (k < resources)
            ValidateResourceView(*record, *row, goal->resources[k]);
        // The separator sits between rows, so the first one goes without.
        if (row->separator)
            row->separator->SetActive(k != 0);
    }
    if (resources > card.requireItemRefsList.size())
        platform::Log::Error("An astronomy upgrade asks for more resources than its card has rows");
    // Runs for a card without a goal too, as the bar, icons and final-stage label still have to be
    // set.
    CalculateViewData(*record, card);
}

void AstronomyUpgradesViewLogic::ValidateResourceView(const Data::AstronomyUpgradeData& record,
                                                      AstronomyUpgradeRequireItemRefs& row,
                                                      const Settings::AstronomyUpgradeResourceData& resource) {
    // The use and info buttons take their item from here, so this must be set on each drawing,
    // even when the icon is missing.
    row.item = resource.item;
    if (row.itemIcon && _items)
        row.itemIcon->sprite = _items->GetItemSprite(resource.item, false);
    const auto status = record.GetProgress(_astronomy->astronomyUpgradesSettings, resource.item);
    // With no progress status the row counts as untouched: a resource of 5 shows 0/5 with 5
    // remaining.
    const int32_t quantity = status ? status->Goal : resource.quantity;
    const int32_t progress = status ? status->Current : 0;
    const int32_t remains = status ? status->Remains : quantity;
    const int32_t count = GetItemsAmount(resource.item);
    // A completed record marks its rows done whatever the numbers say. Done swaps the progress bar
    // and use button for the check mark.
    const bool done = remains == 0 || record.isComplete;
    if (row.progressLabel)
        row.progressLabel->text = fmt::format("{0}/{1}", progress, quantity);
    // A quantity of zero would divide by zero, so it is drawn as a full bar.
    if (row.fillProgress)
        row.fillProgress->fillAmount =
            quantity > 0 ? static_cast<float>(progress) / static_cast<float>(quantity) : 1.0f;
    if (row.progressBarObject)
        row.progressBarObject->SetActive(!done);
    if (row.completeMark)
        row.completeMark->SetActive(done);
    if (row.useButton) {
        row.useButton->GetGameObject().SetActive(!done);
        row.useButton->SetInteractable(count > 0);
    }
    if (row.useButtonLabel) {
        std::string label = Localization::Loc::Localize("use_without_colon");
        // The label offers no more than is still needed: at 2/5 with four opened pieces it shows
        // 3, with one piece it shows 1. With none the number is dropped and the button is
        // disabled.
        if (count > 0)
            label += " " + std::to_string(std::min(count, remains));
        row.useButtonLabel->text = label;
    }
}

// Sums progress over the goal's resources into one bar, then sets the parts that differ between a
// card still upgrading and one at its final stage. Progress counts by pieces, not by resource: 2
// of 5 and 4 of 5 make 6 of 10.
void AstronomyUpgradesViewLogic::CalculateViewData(const Data::AstronomyUpgradeData& record,
                                                   AstronomyUpgradeViewRefs& card) {
    const auto& settings = _astronomy->astronomyUpgradesSettings;
    const auto* goal = record.GetActualGoal(settings);
    int32_t sum = 0;
    int32_t total = 0;
    if (goal)
        for (const auto& resource : goal->resources) {
            const auto status = record.GetProgress(settings, resource.item);
            sum += status ? status->Current : 0;
            total += resource.quantity;
        }
    const int32_t price = _astronomy->ForceUpgradePrice(record);
    // Maps progress linearly onto the range from minSizeDelta to maxSizeDelta: with 20 and 220, 6
    // of 10 gives 20 + 0.6 * 200 = 140. The sum is capped at the total so the bar can't outgrow
    // its maximum. A complete record, or a total of zero, takes the full width and avoids the
    // division.
    const float width = record.isComplete || total <= 0
                            ? card.maxSizeDelta
                            : card.minSizeDelta + static_cast<float>(std::min(sum, total)) / static_cast<float>(total) *
                                                      (card.maxSizeDelta - card.minSizeDelta);
    if (platform::ui::Image* bar = card.fill.Get()) {
        bar->GetGameObject().GetTransform().size.x = width;
        // At zero progress the bar would still be minSizeDelta wide, so it is hidden; the small
        // tolerance avoids an exact float comparison.
        bar->GetGameObject().SetActive(std::fabs(width - card.minSizeDelta) > 0.01f);
    }
    // Without a goal the card falls back to the generator in force, so the label and icon still
    // have a valid source.
    const ItemTypeAndLevel goalGenerator = goal ? goal->generator : record.current;
    if (card.upgradeLabel && _items) {
        const auto* generatorSettings = _items->GetSettings(goalGenerator.type);
        const std::string id = generatorSettings ? generatorSettings->id : std::string();
        // The level is raised to at least 0 before the cast, as a negative one would turn into a
        // huge unsigned number.
        card.upgradeLabel->text = Localization::Loc::Localize(id + "_unit") + " " +
                                  Common::IntToRoman::Parse(static_cast<uint32_t>(std::max(0, goalGenerator.level)));
    }
    if (_items) {
        if (card.currentItemIcon)
            card.currentItemIcon->sprite = _items->GetItemSprite(record.current, false);
        if (card.itemIcon)
            card.itemIcon->sprite = _items->GetItemSprite(goalGenerator, false);
    }
    card.forceUpgradePrice = price;
    if (AstronomyPurchaseButtonRefs* purchase = card.purchaseButton.Get()) {
        if (purchase->priceText)
            purchase->priceText->text = std::to_string(price);
        if (purchase->labelText)
            purchase->labelText->text = Localization::Loc::Localize("upgrade");
        // A complete record has nothing left to buy or preview, so the price button, arrow,
        // next-level icon and info button go and the final-stage label takes their place.
        purchase->GetGameObject().SetActive(!record.isComplete);
    }
    if (card.finalStageLabel)
        card.finalStageLabel->GetGameObject().SetActive(record.isComplete);
    if (card.arrowObject)
        card.arrowObject->SetActive(!record.isComplete);
    if (card.itemIcon)
        card.itemIcon->GetGameObject().SetActive(!record.isComplete);
    if (card.infoButton)
        card.infoButton->GetGameObject().SetActive(!record.isComplete);
}

void AstronomyUpgradesViewLogic::OnUseButtonClicked(const AstronomyUpgradeViewRefs& card,
                                                    const AstronomyUpgradeRequireItemRefs& row) {
    if (!_astronomy || !card.upgradeData)
        return;
    const auto* goal = card.upgradeData->GetActualGoal(_astronomy->astronomyUpgradesSettings);
    // Counted again at the click, since the board may have changed since the button was drawn.
    const int32_t count = GetItemsAmount(row.item);
    if (!goal || count <= 0)
        return;
    // Passes the opened count, not the smaller amount on the label. The cap keeps the 16-bit
    // conversion from wrapping: 65536 would become 0.
    _astronomy->AdvanceUpgrade(goal->generator, row.item, static_cast<uint16_t>(std::min(count, 65535)));
    Refresh();
}

void AstronomyUpgradesViewLogic::OnPurchaseClicked(const AstronomyUpgradeViewRefs& card) {
    // A complete record is turned away before any price is worked out.
    if (!_astronomy || !card.upgradeData || card.upgradeData->isComplete)
        return;
    const auto* goal = card.upgradeData->GetGoal(_astronomy->astronomyUpgradesSettings);
    if (!goal)
        return;
    // Worked out again now: the drawn price may be stale (a tutorial step ended since).
    _astronomy->ForceUpgrade(goal->generator, _astronomy->ForceUpgradePrice(*card.upgradeData));
    Refresh();
}

// Appends the task items of a generator to the shared buffer, skipping items already in it. The
// Lines type takes the generator's own entry alone; the Grid type also takes lower levels of the
// same type.
void AstronomyUpgradesViewLogic::CalculateInfos(ItemTypeAndLevel generator, GridItemsInfo::EnumItemInfoType type,
                                                const std::string& group, uint8_t priority) {
    const auto add = [&](const Settings::AstronomyGeneratorTasksSettings& entry) {
        for (const auto& task : entry.tasks) {
            // The first entry for an item wins, whichever group it came from, so the order of the
            // calls in ShowInfo decides where an item appears.
            const bool known = std::any_of(_infoBuffer.begin(), _infoBuffer.end(),
                                           [&](const auto& info) { return info.Item == task.item; });
            if (!known)
                _infoBuffer.emplace_back(task.item, type, group, priority);
        }
    };
    for (const auto& entry : _astronomy->tasksSettings.Generators()) {
        if (entry.generator == generator) {
            add(entry);
            // The scan ends at the generator's own entry, so lower levels are gathered only if
            // they are listed before it. For level 3 listed after levels 1 and 2, Grid collects
            // all three and Lines collects level 3.
            break;
        }
        if (type == GridItemsInfo::EnumItemInfoType::Grid && entry.generator.type == generator.type &&
            entry.generator.level < generator.level)
            add(entry);
    }
}

void AstronomyUpgradesViewLogic::ShowInfo(const AstronomyUpgradeViewRefs& card) {
    if (!_astronomy || !card.upgradeData || !_items)
        return;
    const Data::AstronomyUpgradeData& record = *card.upgradeData;
    const auto* goal = record.GetActualGoal(_astronomy->astronomyUpgradesSettings);
    // The buffer is a member reused between clicks; without clearing, the previous card's items
    // would remain and also suppress duplicates in this one.
    _infoBuffer.clear();
    const std::string groupA = Localization::Loc::Localize("already_generate") + ":";
    const std::string groupB = Localization::Loc::Localize("add_new_items") + ":";
    // The generator in force must go first: its items are then known when the goal is added, so
    // the second group holds only what the next level brings. If the current level makes A and B
    // and the next makes A, B and C, that group gets C.
    CalculateInfos(record.current, GridItemsInfo::EnumItemInfoType::Grid, groupA, 1);
    if (goal)
        CalculateInfos(goal->generator, GridItemsInfo::EnumItemInfoType::Lines, groupB, 0);
    // Items from the first stored set of the generator's settings join the first group; the empty
    // test guards front().
    if (const auto* settings = _items->GetSettings(record.current.type); settings && !settings->storedItems.empty())
        for (const auto& item : settings->storedItems.front().items)
            _infoBuffer.emplace_back(item, GridItemsInfo::EnumItemInfoType::Grid, groupA, 1);
    // The box is titled with the generator being upgraded to, or the current one when there is no
    // goal.
    const ItemTypeAndLevel title = goal ? goal->generator : record.current;
    if (_gridInfo)
        _gridInfo->ShowItemsInfoBox(_items->GetItemName(title, false) + " " +
                                        Common::IntToRoman::Parse(static_cast<uint32_t>(std::max(0, title.level))),
                                    _infoBuffer);
}

} // namespace Astronomy::Views
