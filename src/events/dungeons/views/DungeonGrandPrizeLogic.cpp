/*
 * Polls the event record each frame and fills the dungeon screen's prize pictures once per dungeon
 * id. A loaded dungeon unlocks the polling, and a collected reward lowers the record flag that
 * holds drawing back. A pass given up early stores nothing, so the next frame tries it again.
 */
#include "events/dungeons/views/DungeonGrandPrizeLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Dungeons::Views {

using Rewards::Data::EnumRewardSource;

namespace {

// Accepts null, so results of Frame and Group can be passed unchecked.
void SetActive(platform::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

// The frame a single prize picture sits in.
platform::GameObject* Frame(const platform::Ref<platform::ui::Image>& image) {
    return image ? image->GetGameObject().Parent() : nullptr;
}

// The group the pictures of a several-item prize sit in.
platform::GameObject* Group(const std::vector<platform::Ref<platform::ui::Image>>& images) {
    // The group is two levels above the first picture, so that entry must be set; otherwise the
    // result is null and nothing is switched.
    if (images.empty() || !images.front())
        return nullptr;
    platform::GameObject* parent = images.front()->GetGameObject().Parent();
    return parent ? parent->Parent() : nullptr;
}

} // namespace

void DungeonGrandPrizeLogic::OnAwake() {
    // Returning before any subscription also means OnRewardsCollected, which uses _dungeons
    // unchecked, is never triggered.
    if (!_dungeons)
        return;
    if (_rewards)
        _connections.push_back(_rewards->OnRewardsCollected.Subscribe(
            [this](const Rewards::Data::RewardsData& rewards) { OnRewardsCollected(rewards); }));
    _connections.push_back(
        _dungeons->OnLoadedDungeon.Subscribe([this](Refs::DungeonViewRefs*) { _dungeonLoaded = true; }));
}

void DungeonGrandPrizeLogic::OnDestroyed() {
    // The handlers capture this, so they must be cut before the object goes away.
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

void DungeonGrandPrizeLogic::OnRewardsCollected(const Rewards::Data::RewardsData& rewards) {
    if (rewards.source != EnumRewardSource::DungeonPrize && rewards.source != EnumRewardSource::DungeonGrandPrizes)
        return;
    _dungeons->dungeonData->needToGiveGrandPrizes = false;
    // Both prize sources lower the flag, but only DungeonPrize queues the dungeon screen.
    if (rewards.source == EnumRewardSource::DungeonPrize && _views)
        _views->AddWaiting(::Views::Data::EnumView::Dungeon);
}

void DungeonGrandPrizeLogic::OnUpdate() {
    if (!_dungeons || !_dungeonLoaded)
        return;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    // The non-empty test is a precondition of DrawGrandPrizes, which calls front() on the list.
    if (record.dungeonEventStartTicks != 0 && !record.grandPrizes.empty())
        DrawGrandPrizes();
}

void DungeonGrandPrizeLogic::DrawGrandPrizes() {
    const Data::DungeonData& record = *_dungeons->dungeonData;
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    // Before the first pass _dungeonId holds no drawn dungeon, so _drawnOnce has to be tested with
    // it.
    if (!view || (_drawnOnce && _dungeonId == record.dungeonId))
        return;
    // Tested before the id is stored; the other way round, a waiting reward would use up the
    // dungeon's only pass.
    if (record.tryGiveDailyReward || record.needToGiveGrandPrizes)
        return;
    _dungeonId = record.dungeonId;
    _drawnOnce = true;
    for (const auto& booster : view->energyBoostersImages)
        SetActive(booster.Get(), record.eventsPassed > 0);
    const auto sprite = [this](const Items::Data::ItemTypeAndLevel& item) {
        return _items ? _items->GetItemSprite(item, false) : std::string{};
    };
    const auto fill = [&sprite](const std::vector<platform::Ref<platform::ui::Image>>& images,
                                const std::vector<Items::Data::ItemTypeAndLevel>& prizes) {
        // With three pictures and two prizes, pictures 0 and 1 get sprites and picture 2 is
        // hidden. Prizes beyond the last picture are not shown.
        for (std::size_t j = 0; j < images.size(); ++j)
            if (platform::ui::Image* image = images[j].Get()) {
                SetActive(&image->GetGameObject(), j < prizes.size());
                if (j < prizes.size())
                    image->sprite = sprite(prizes[j]);
            }
    };
    const auto& current = record.grandPrizes;
    const auto& next = record.nextGrandPrizes;
    // The return at the end of this branch matters: the code below would switch the single frame
    // back on and the group off.
    if (current.size() > 1) {
        SetActive(Frame(view->nextGrandPrizeImage), false);
        SetActive(Group(view->nextGrandPrizesImages), false);
        SetActive(Frame(view->grandPrizeImage), false);
        SetActive(Group(view->grandPrizesImages), true);
        fill(view->grandPrizesImages, current);
        return;
    }
    SetActive(Frame(view->nextGrandPrizeImage), next.size() == 1 && !next.front().IsEmpty());
    if (!next.empty())
        SetActive(Group(view->nextGrandPrizesImages), next.size() > 1);
    SetActive(Frame(view->grandPrizeImage), true);
    SetActive(Group(view->grandPrizesImages), false);
    // Exactly one current prize is left here, given the check in OnUpdate.
    if (platform::ui::Image* image = view->grandPrizeImage.Get())
        image->sprite = sprite(current.front());
    if (!next.empty()) {
        if (platform::ui::Image* image = view->nextGrandPrizeImage.Get())
            image->sprite = sprite(next.front());
        fill(view->nextGrandPrizesImages, next);
    }
}

} // namespace Dungeons::Views
