/*
 * Runs one pass per update over state it shares with the board: it first sets which dragons sleep,
 * then checks whether the published matchResult is a new refused drop of a dragon and a dough. A
 * drop that qualifies queues the product, writes the next rest onto the dragon's own ItemData and
 * destroys the dough. The order matters, because the use check reads the disabled flag the first
 * step has just written. The result and the step count are remembered last, so that the next
 * update can tell what is new.
 */
#include "events/bakery/DragonsLogic.h"

#include "events/bakery/BakeryEconomy.h"

#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/RichText.h"

#include <algorithm>
#include <memory>

namespace Bakery {

using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Data::ItemData;

namespace {

constexpr const char* FireEffectName = "DragonFire";
// A tick is 100 ns, so a second has 10,000,000 ticks and a minute 60 times as many.
constexpr float TicksPerMinute = 600'000'000.0f;

bool IsDragon(EnumItemType type) {
    return std::find(DragonsLogic::Dragons.begin(), DragonsLogic::Dragons.end(), type) != DragonsLogic::Dragons.end();
}

} // namespace

// Compares with the count OnUpdate stored and does not store the new one itself. Without a
// tutorial the count is 0.
void DragonsLogic::SetActiveDragons(bool ignoreCheck) {
    if (!_items || !_bakery || !_items->items)
        return;
    const int32_t count = _tutorial ? _tutorial->CompleteStepsCount() : 0;
    if (!ignoreCheck && count == _completeTutorialStepsCount)
        return;
    for (Items::Refs::ItemRefs* item : *_items->items) {
        if (!item || !Items::RecordOf(item)->data ||
            !Economy::IsBakeryDragon(Items::RecordOf(item)->data->typeAndLevel.type))
            continue;
        const int32_t step =
            Economy::Dragon(_bakery->settings, Items::RecordOf(item)->data->typeAndLevel.type).wakeStep;
        // A wakeStep of 0 means awake from the start. With any other step the dragon sleeps until
        // the tutorial reports that step complete, and it also sleeps when there is no tutorial to
        // ask.
        Items::RecordOf(item)->data->disabled = step != 0 && !(_tutorial && _tutorial->IsStepComplete(step));
    }
}

void DragonsLogic::OnUpdate() {
    if (!_items)
        return;
    // Forced in the first frame, when the tutorial's record is loaded.
    SetActiveDragons(_completeTutorialStepsCount < 0);
    UseDragonOnMatch();
    // Remembered whether or not a dragon acted: a drop refused because the dragon still rests is
    // not tried again when the rest ends, and the player has to drop once more.
    _matchResult = _items->matchResult;
    _completeTutorialStepsCount = _tutorial ? _tutorial->CompleteStepsCount() : 0;
}

// Tells a new result by its pointer, not by its content. Every condition is tested before the
// first change, so a refusal leaves dragon, dough and result as they were.
void DragonsLogic::UseDragonOnMatch() {
    const Items::Logic::ItemsFeature::MatchResultPtr& result = _items->matchResult;
    if (!_bakery || !result || result == _matchResult || !result->item1 || !result->item2 || result->success)
        return;
    // If item1 is no dragon, item2 is only assumed to be one; the type test below confirms it. Two
    // dragons dropped on each other fail there because neither is Dough.
    const bool dragonDragged = IsDragon(result->item1->typeAndLevel.type);
    // Own shared pointers keep both records alive through the DestroyItem calls below, even if the
    // board lets go of its result.
    const std::shared_ptr<ItemData> dragon = dragonDragged ? result->item1 : result->item2;
    const std::shared_ptr<ItemData> dough = dragonDragged ? result->item2 : result->item1;
    const int64_t now = Time::NowOr(_time.Get(), 0);
    // The rest left is read from the dragon's own last use as well, so a use in the frames before the board
    // counted the rest down never passes.
    const float restLeft =
        dragon->cooldownTimeTotalInMinutes - static_cast<float>(now - dragon->lastUseTicks) / TicksPerMinute;
    if (!IsDragon(dragon->typeAndLevel.type) || dough->typeAndLevel.type != EnumItemType::Dough ||
        dragon->cooldownTimeLeftInMinutes > 0 || restLeft > 0 || dragon->disabled || dough == _consumedDough)
        return;
    const Economy::DragonKind kind = Economy::Dragon(_bakery->settings, dragon->typeAndLevel.type);
    // An appliance without level data reports -1, which counts as 0 and gives a product of level
    // 1; a current level of 3 gives 4.
    const int32_t level = std::max(0, _bakery->GetEventItemLevel(kind.produces)) + 1;
    auto product = std::make_shared<ItemData>();
    product->typeAndLevel = {kind.produces, level};
    product->field = dragon->field;
    product->accessState = Items::Data::EnumItemAccessState::Opened;
    Common::Vec2Int effectCell;
    if (dragonDragged) {
        result->noNeedToSwap = true;
        product->position = dough->position;
        _items->AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
            product, Items::Data::EnumItemSpawnReason::Dragon, dough->position, 0.0f));
        effectCell = dough->position;
    } else {
        // A dragged dough leaves the dragon in its cell, so the product needs a free one. With
        // none the method ends here, before the dough is spent or a rest begins.
        Items::Refs::CellRefs* cell = _items->GetClosestEmptyCell(dragon->field, dragon->position, dough->position);
        if (!cell)
            return;
        product->position = cell->position;
        _items->AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
            product, Items::Data::EnumItemSpawnReason::Dragon, dragon->position, 0.0f));
        effectCell = cell->position;
    }
    SpawnFireVfx(dragon->typeAndLevel.type, effectCell);
    // Must come before the two lines that follow: the rest is worked out from the uses and the
    // last use before this one. A kind without cooldowns gets 0, which means no rest.
    dragon->cooldownTimeTotalInMinutes =
        kind.cooldowns ? Economy::DragonCooldownMinutes(*kind.cooldowns, dragon->usagesCount, dragon->lastUseTicks, now)
                       : 0.0f;
    dragon->lastUseTicks = now;
    dragon->usagesCount += 1;
    _consumedDough = dough;
    _items->DestroyItem(dough, 0.0f);
    if (kind.singleUse)
        _items->DestroyItem(dragon, 0.0f);
}

// Draws only; if the dragon has no settings entry or the cell is not found, the use still counts.
// The effect object stays under its cell and is played again by later uses there.
void DragonsLogic::SpawnFireVfx(EnumItemType dragon, Common::Vec2Int position) {
    const Settings::DragonSettings* look = nullptr;
    for (const Settings::DragonSettings& entry : _bakery->settings.dragons)
        if (entry.itemType == dragon) {
            look = &entry;
            break;
        }
    Items::Refs::CellRefs* cell = _items->GetCell(EnumField::Bakery, position);
    if (!look || !cell)
        return;
    platform::GameObject& holder = cell->GetGameObject();
    platform::GameObject* effect = holder.Find(FireEffectName);
    if (!effect) {
        effect = holder.CreateChild(FireEffectName);
        effect->GetTransform().size = holder.GetTransform().size;
        auto* fire = effect->AddComponent<platform::particles::ParticleSystem>();
        // One burst fills the limit of 28 particles, and each lives as long as the effect lasts
        // while it shrinks from full size to nothing.
        fire->duration = 0.6f;
        fire->bursts = {{0, 28}};
        fire->maxParticles = 28;
        fire->startLifetime = 0.6f;
        fire->startSpeed = 260;
        fire->startSize = 26;
        fire->shapeRadius = 20;
        fire->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    }
    auto* fire = effect->GetComponent<platform::particles::ParticleSystem>();
    if (!fire)
        return;
    // Set on every play, because a reused effect may carry another dragon's colour. A colour that
    // cannot be parsed leaves the previous one.
    if (const auto color = platform::ui::RichText::ParseColor(look->particleColor))
        fire->startColor = *color;
    fire->Play();
}

} // namespace Bakery
