/*
 * Copies balloon state between the live pool in BalloonsFeature and the record that
 * IBalloonsSavedPart hands out, driven by the save feature's OnSave and OnLoad events. Position is
 * the only link between the two sides: entry i of the record belongs to slot i of the pool. Saving
 * rewrites the whole record; loading checks each entry first and fills in data only, leaving the
 * energy and item logic to put the balloons on show.
 */
#include "shop/balloons/BalloonsSavesLogic.h"

#include "core/save/StoredData.h"

#include "platform/core/Log.h"

#include <memory>
#include <string>

namespace Balloons {

using Data::EnumBalloonType;

namespace {

// Why a saved balloon cannot be shown; empty when it can.
std::string Unusable(const Data::BalloonData& balloon) {
    switch (balloon.type) {
    case EnumBalloonType::None:
    case EnumBalloonType::Energy:
        return {};
    case EnumBalloonType::Item:
        if (balloon.resultItem.type == Items::Data::EnumItemType::None || balloon.resultItem.level < 1)
            return "an item balloon without an item";
        if (balloon.price < 0 || balloon.discountPrice < 0 || balloon.discountPrice > balloon.price)
            return "an item balloon priced " + std::to_string(balloon.price) + " with discount price " +
                   std::to_string(balloon.discountPrice);
        return {};
    }
    // Reached when the stored number matches no enumerator, such as 7, since the switch has no
    // default.
    return "a balloon of unknown kind " + std::to_string(static_cast<int>(balloon.type));
}

} // namespace

void BalloonsSavesLogic::OnAwake() {
    // SaveData and LoadData use both features without checking them, so nothing is subscribed
    // unless both are there.
    if (!_saveAndLoad || !_balloons)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void BalloonsSavesLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void BalloonsSavesLogic::SaveData() {
    if (!_saveAndLoad->data)
        return;
    IBalloonsSavedPart* parts = _missing.Find(_savedPart, "SaveData", "IBalloonsSavedPart", this);
    Data::BalloonsSavedPart* record = parts ? parts->BalloonsPart(*_saveAndLoad->data, true) : nullptr;
    if (!record)
        return;
    record->baloons.clear();
    // Null entries keep the positions aligned: a pool of three with a balloon only in slot 1 saves
    // null, balloon, null. The data is cloned, so later changes to a live balloon do not reach the
    // record.
    for (const BalloonRefs* refs : _balloons->balloons)
        record->baloons.push_back(refs && refs->data ? std::make_shared<Data::BalloonData>(*refs->data) : nullptr);
    record->showEnergyBaloonTicks = _balloons->showEnergyBalloonTicks;
    record->boosterBaloonsQuests = _balloons->boosterBalloonsQuests;
}

void BalloonsSavesLogic::LoadData(bool isComplete) {
    if (!isComplete || !_saveAndLoad->data)
        return;
    IBalloonsSavedPart* parts = _missing.Find(_savedPart, "LoadData", "IBalloonsSavedPart", this);
    const Data::BalloonsSavedPart* record = parts ? parts->BalloonsPart(*_saveAndLoad->data, false) : nullptr;
    if (!record)
        return;
    auto& pool = _balloons->balloons;
    for (size_t i = 0; i < record->baloons.size(); ++i) {
        const auto& saved = record->baloons[i];
        if (!saved)
            continue;
        if (i >= pool.size() || !pool[i]) {
            platform::Log::Error("Balloons: the save holds " + std::to_string(record->baloons.size()) +
                                     " balloons for a pool of " + std::to_string(pool.size()) +
                                     "; the balloon of slot " + std::to_string(i) + " is left out",
                                 this);
            continue;
        }
        if (const std::string why = Unusable(*saved); !why.empty()) {
            platform::Log::Error(
                "Balloons: the saved balloon of slot " + std::to_string(i) + " is " + why + "; it is left out", this);
            continue;
        }
        // Cloned again to keep the record apart from the live balloon. A slot whose entry was null
        // or refused keeps what it had.
        pool[i]->data = std::make_shared<Data::BalloonData>(*saved);
    }
    _balloons->showEnergyBalloonTicks = record->showEnergyBaloonTicks;
    // An empty saved list leaves the current one in place, unlike the ticks above, which are taken
    // over as they are.
    if (!record->boosterBaloonsQuests.empty())
        _balloons->boosterBalloonsQuests = record->boosterBaloonsQuests;
}

} // namespace Balloons
