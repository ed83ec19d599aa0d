/*
 * Draws the room from the state of the feature and the items, keeping no copy of it apart from the
 * task held by each sphere. OnStart draws everything once; after that the handlers set in OnAwake
 * redraw just the part an event touches: the tasks' spheres, the instruments, or the telescope and
 * zodiac. The public draw methods fetch the room through Room() and return when there is none.
 */
#include "events/astronomy/views/AstronomyRoomLogic.h"

#include "items/data/ItemMetaData.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Astronomy::Views {

using Items::Data::EnumField;
using Items::Data::EnumItemType;

AstronomyRoomRefs* AstronomyRoomLogic::Room() const {
    AstronomyViewRefs* screen = _astronomy ? _astronomy->view.Get() : nullptr;
    return screen ? screen->room.Get() : nullptr;
}

void AstronomyRoomLogic::OnAwake() {
    if (_astronomy) {
        _connections.push_back(
            _astronomy->OnTaskStateSet.Subscribe([this](const AstronomyFeature::TaskPtr& task) { DrawTask(task); }));
        _connections.push_back(
            _astronomy->OnGeneratorsUpgraded.Subscribe([this](const Data::AstronomyUpgradeData&) { DrawUpgrades(); }));
    }
    if (_items) {
        // A task's own state does not change when pieces come or go, yet its tick does, so a
        // change of the items list redraws the running tasks.
        _connections.push_back(_items->OnItemsListChanged.Subscribe([this] {
            if (_astronomy)
                for (const auto& task : _astronomy->tasksInProgress)
                    DrawTask(task);
        }));
        _connections.push_back(
            _items->OnMaxKnownLevelChanged.Subscribe([this](const std::shared_ptr<Items::Data::ItemMetaData>& meta) {
                const auto* settings = meta && _items ? _items->GetSettings(meta->type) : nullptr;
                if (settings && std::find(settings->fields.begin(), settings->fields.end(), EnumField::Astronomy) !=
                                    settings->fields.end())
                    DrawItems();
            }));
    }
    // Each sphere floats up and down for as long as it exists.
    if (AstronomyRoomRefs* room = Room())
        for (const auto& sphere : room->spheres) {
            platform::GameObject* part = sphere ? sphere->toMove.Get() : nullptr;
            // A speed of zero would divide by zero below, so a sphere without a positive speed
            // stays still.
            if (!part || sphere->moveSpeed <= 0.0f)
                continue;
            const float low = sphere->movingRangeX;
            const float high = sphere->movingRangeY;
            // Time for one way: a range of 10 to 30 at speed 5 gives 20 / 5 = 4 seconds, and the
            // same again for the way back.
            const float seconds = (high - low) / sphere->moveSpeed;
            platform::tween::Tweens::To(
                GetEngine(), [part] { return part->GetTransform().localPosition.y; },
                [part](float y) { part->GetTransform().localPosition.y = y; }, high, seconds)
                .SetEase(platform::tween::Ease::InOutSine)
                .SetLoops(-1, platform::tween::LoopType::Yoyo)
                .SetTarget(part);
        }
}

void AstronomyRoomLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
}

void AstronomyRoomLogic::OnStart() {
    DrawUpgrades();
    DrawItems();
    if (_astronomy)
        for (const auto& task : _astronomy->tasksInProgress)
            DrawTask(task);
}

// Takes the first sphere in list order that is empty, holds a task no longer in progress, or
// already shows this task. When other running tasks hold all the spheres, nothing is drawn.
void AstronomyRoomLogic::DrawTask(const AstronomyFeature::TaskPtr& task) {
    AstronomyRoomRefs* room = Room();
    if (!room || !task)
        return;
    for (const auto& sphere : room->spheres) {
        if (!sphere)
            continue;
        const auto& shown = sphere->task;
        if (!shown || shown->state != Bakery::Data::EnumTaskState::InProgress || shown == task) {
            DrawSphere(*sphere, task);
            return;
        }
    }
}

void AstronomyRoomLogic::DrawSphere(AstronomySphereAtRoom& sphere, const AstronomyFeature::TaskPtr& task) {
    // A finished task stays on its hidden sphere; its state is what tells DrawTask that the sphere
    // can be used again.
    sphere.task = task;
    const bool offered = task->state == Bakery::Data::EnumTaskState::InProgress;
    // Set before the _items test, so a sphere hides even when there are no items to draw from.
    sphere.GetGameObject().SetActive(offered);
    if (!_items)
        return;
    if (sphere.itemImage)
        sphere.itemImage->sprite = _items->GetItemSprite(task->task, false);
    if (sphere.generatorImage && _astronomy) {
        std::string sprite;
        for (const auto& entry : _astronomy->tasksSettings.generatorsSprites)
            if (entry.generator == task->generator.type) {
                sprite = entry.sprite;
                break;
            }
        sphere.generatorImage->sprite = sprite;
    }
    if (sphere.greenCheckMarkObj) {
        sphere.greenCheckMarkObj->SetActive(
            !_items->GetRecords(EnumField::Astronomy, task->task, Items::Data::EnumItemAccessState::Opened).empty());
    }
}

void AstronomyRoomLogic::DrawUpgrades() {
    AstronomyRoomRefs* room = Room();
    if (!room || !_astronomy)
        return;
    const auto draw = [this](EnumItemType type, const std::vector<std::string>& sprites,
                             const platform::Ref<platform::ui::Image>& image) {
        // Levels count from 1 and the pictures from 0: level 3 uses sprites[2]. Level 0, or a
        // level past the list, leaves the present picture alone.
        const int32_t level = _astronomy->GetItemLevel(type);
        if (image && level >= 1 && static_cast<size_t>(level - 1) < sprites.size())
            image->sprite = sprites[static_cast<size_t>(level - 1)];
    };
    draw(EnumItemType::Maps, room->mapsSprites, room->mapsImage);
    draw(EnumItemType::Tools, room->toolsSprites, room->toolsImage);
    draw(EnumItemType::Weather, room->weatherSprites, room->weatherImage);
}

void AstronomyRoomLogic::DrawItems() {
    AstronomyRoomRefs* room = Room();
    if (!room || !_items)
        return;
    const int32_t telescope = _items->GetItemMaxKnownLevel(EnumItemType::Telescope);
    // The test for an empty list also guards size() - 1 below, which would wrap round at zero.
    // Levels up to 3 share picture 0, level 4 takes 1 and level 5 takes 2; with four pictures,
    // level 9 gives 6, cut to 3.
    if (room->telescopeImage && !room->telescopeSprites.empty()) {
        // Levels beyond the pictures keep the last one.
        const size_t index = telescope < 4 ? 0 : static_cast<size_t>(telescope - 3);
        room->telescopeImage->sprite = room->telescopeSprites[std::min(index, room->telescopeSprites.size() - 1)];
    }
    const int32_t zodiac = _items->GetItemMaxKnownLevel(EnumItemType::Zodiac);
    // Piece i hides once the level reaches i + 1: at level 2 the pieces 0 and 1 are gone and 2
    // still shows; at level 0 they all show.
    for (size_t i = 0; i < room->zodiacObjects.size(); ++i)
        if (room->zodiacObjects[i])
            room->zodiacObjects[i]->SetActive(zodiac < static_cast<int32_t>(i) + 1);
}

} // namespace Astronomy::Views
