// Turns a finished drag into a merge decision and carries it out. It drains the board's drop requests
// (`ItemsFeature::dropRequests`, queued by the movement logic) once per update, oldest first, and for each
// released item finds the item the player meant (a twin within the magnet range, Locked before Opened before
// Closed, else the item in the nearest cell when the release was close enough to it), asks
// the merge rule once, tells the drop and its answer with OnDropJudged (a special item may still use the drop
// there), publishes the answer, whole, as a new MatchResult in `ItemsFeature.matchResult` and raises
// OnMatchResultChecked. A successful result is merged through the board's spawn and destroy queues: the
// next level in the target's cell, the target's closed neighbours unlocked to Locked, maybe a monthly-event
// item, both sources gone. A refused one waits a frame, in which power-ups and confirmation views may claim
// it, and then moves the item into the cell it was dropped on (pushing an Opened item there aside) or slides
// it back to its own cell.
//
// A drop has one owner: the board's drop claimers (the inventory) are asked first, and a drop one of them
// takes is neither merged, swapped nor slid back. Results are compared by object, so each is evaluated,
// merged or refused once.
#pragma once

#include "items/logic/IMonthlyEventItem.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/data/ItemTypeAndLevelPair.h"
#include "items/logic/IMergeRule.h"
#include "items/logic/ItemsFeature.h"
#include "wallet/experience/ExperienceWallet.h"
#include "items/tutorial/ITutorialState.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Items::Refs {
class CellRefs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Logic {

class ItemsMatchLogic : public framework::UpdateSystem, public IMergeRule {
public:
    using MatchResultPtr = ItemsFeature::MatchResultPtr;

    // The merge rule on the two items' records; boosters may be used only withBooster. Raises
    // OnMatchResultCheck unless the tutorial's merge step does not list the pair.
    MatchResultPtr ItemsCanBeMatched(const Data::BoardItem* item1, const Data::BoardItem* item2, bool withBooster,
                                     bool isShakeCheck) override;
    // Every merge veto of the board answers true.
    bool AdditionalValidate(const ItemsFeature::ItemDataPtr& item1, const ItemsFeature::ItemDataPtr& item2,
                            bool isShakeCheck) const;
    // Binds a view to a cell and reports the change of cell.
    void SyncItemAndCell(Refs::ItemRefs* item, Refs::CellRefs* cell);
    // Starts the refused-drop routine when the published result is new and refused.
    void ReturnItem();

    // Running return and swap movements.
    size_t RunningMovements() const { return _tweens.size(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // --- the drop ---
    // Two items found in one cell of a board (the later one in the list first); false when there are none.
    bool RunProtectFromTwoItemInOneSheet(const Data::BoardItem*& item1, const Data::BoardItem*& item2);
    // The result of one released drop, whole: the item the player meant found and the merge rule asked once.
    // None when the drop's item is gone or going, is carried again, or a drop claimer took it; a result without
    // item2 when the drop met no item.
    MatchResultPtr SetMatchedItems(const DropRequest& drop);
    std::vector<DropRequest> TakeDrops();
    // Publishes a result made whole and reports it when it has a target.
    void PublishChecked(MatchResultPtr result);
    // Carries out a newly published result once: merged, or returned a frame later when refused.
    void CarryOutPublished();
    bool IsClaimed(Refs::ItemRefs* dropped) const;
    // The merge rule's answer for a pair the board found itself, as for a drop.
    MatchResultPtr CheckIfItemsCanBeMatched(const Data::BoardItem* item1, const Data::BoardItem* item2);

    // --- the merge and the refused drop ---
    bool MatchItems();
    platform::Routine SkipFrameAndReturnNotUsedItems();
    void ReturnNotUsedItems();
    void MoveToCell(Refs::ItemRefs& item);
    void CompleteTweensOnFieldChanged();

    // --- helpers ---
    Refs::ItemRefs* ViewOf(const Data::ItemData* data) const;
    Refs::CellRefs* NearestCell(Data::EnumField field, platform::Vector2 at) const;
    Refs::ItemRefs* ItemInCell(const Refs::CellRefs& cell, const Refs::ItemRefs* other) const;
    int32_t PlayerLevel() const;
    Tutorial::Data::EnumTutorialStepType StepType() const;
    void Publish(MatchResultPtr result);

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Inject<MonthlyEvent::IMonthlyEventItem> _monthlyEvent{this};

    MatchResultPtr _matchResult;
    MatchResultPtr _spareResult; // the last result made, filled again once nobody else holds it
    std::unordered_map<Data::ItemTypeAndLevelPair, Data::ItemTypeAndLevel> _uniqueMatchResults;
    // The last item met at each position by this frame's walk for two items in one cell: an open-addressed
    // table whose slots count as empty unless they carry the walk's number, so a frame neither clears nor
    // allocates anything once it is large enough for the board's items.
    struct PositionSlot {
        Common::Vec2Int position;
        uint32_t walk = 0;
        const Data::BoardItem* item = nullptr;
    };
    std::vector<PositionSlot> _positions;
    uint32_t _walk = 0;
    struct Movement {
        uint64_t id = 0;
        platform::tween::Tween tween;
    };
    std::vector<Movement> _tweens;
    uint64_t _lastMovementId = 0;
    framework::Connection _onFieldChanged;
};

} // namespace Items::Logic
