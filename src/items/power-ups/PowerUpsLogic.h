// The board's power-ups. They act on refused drops only (a merge is left alone), through the drop result's
// flags that the refused-drop routine reads a frame later, and on double taps:
// - the splitter, dropped on an opened item of level 2 or more (or that item dropped on it), turns it into
//   two items of the level below, one in the target's cell and one in the nearest free cell; the dragged
//   item then does not go back;
// - the accelerator, dropped on a resting or cooking item (or the other way round) or double-tapped, runs its
//   time skip (AcceleratorTimeSkip) and the two items are not swapped;
// - an infinite-energy item, double-tapped, starts or extends the time in which generators cost no energy.
// A selected infinite-energy item shows how long its energy lasts above its cell.
#pragma once

#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/SelectedCellTimer.h"

#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/IRoomForBoard.h"
#include "wallet/energy/EnergyFeature.h"

#include <memory>

namespace Items::Logic {

class PowerUpsLogic : public framework::UpdateSystem {
public:
    void UseSplitterOnMatch();
    void UseAcceleratorOnItemDoubleTapped(const Data::BoardItem& item);
    void UseAcceleratorOnMatch();
    void UseInfiniteEnergyOnItemDoubleTapped(const Data::BoardItem& item);
    // Shows the timer of the selected infinite-energy item and hides every other one.
    void ShowInfiniteEnergyTimeInfo();
    // Starts the accelerator's time skip; the accelerator is used up.
    void ApplyAcceleratorEffect(const std::shared_ptr<Data::ItemData>& accelerator);
    // An opened item of level 2 or more whose level its type does not exempt.
    bool ItemCanBeSplit(const Data::ItemData& item) const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // The result of a refused drop not seen before, or none.
    const ItemsFeature::MatchResultPtr* NewRefusedDrop() const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Room::IRoomForBoard> _room{this};
    ItemsFeature::MatchResultPtr _matchResult;
    SelectedCellTimer _timer{&Refs::CellRefs::boosterTimeObj};
    framework::Connection _onAcceleratorDoubleTapped;
    framework::Connection _onInfiniteEnergyDoubleTapped;
};

} // namespace Items::Logic
