/*
 * Runs the whole life of a collect piece. The ShowEffect forms differ in who makes the pieces and
 * how start zones are given, but all end in Fly, which fixes each piece's start, target, delay and
 * amount and adds it to the list in flight. OnUpdate then moves the list by real time and passes
 * finished pieces to Land, which destroys the object and raises OnCollected. Fly raises the
 * feature's count of active pieces and Land lowers it, so the two must stay paired.
 */
#include "resources/collectables/CollectablesCoreLogic.h"

#include "resources/collectables/CollectableRefs.h"

#include "common/RandomHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace Collectables {

using platform::ui::RectTransform;

CollectablesCoreLogic::CollectablesCoreLogic() = default;
CollectablesCoreLogic::~CollectablesCoreLogic() = default;

void CollectablesCoreLogic::OnAwake() {
    if (!_feature)
        return;
    _feature->core = this;
    if (auto ease = platform::tween::EaseFromName(_feature->settings.moveCurve))
        _ease = *ease;
    else
        platform::Log::Error(
            "The collect pieces' easing \"" + _feature->settings.moveCurve + "\" is unknown; they ease in", this);
}

// The shares are rounded down and the first piece takes what is left, so the sum equals
// goodsAmount. For 120 pieces asked and 120 goods, n is 50 and the share 2; the first piece gets
// 120 - 2 * 49 = 22. A count or amount below 1 gives an empty list, which callers take as no
// effect.
std::vector<int32_t> CollectablesCoreLogic::SplitAmounts(int32_t collectablesCount, int32_t goodsAmount) {
    if (collectablesCount < 1 || goodsAmount < 1)
        return {};
    const int32_t n = std::min(collectablesCount, MaxPieces);
    const int32_t share = std::max(goodsAmount / n, 1);
    std::vector<int32_t> amounts(static_cast<size_t>(n), share);
    amounts[0] = goodsAmount - share * (n - 1);
    return amounts;
}

CollectableRefs* CollectablesCoreLogic::FindDestination(EnumCollectable type, Items::Data::EnumField field) const {
    if (!_feature)
        return nullptr;
    for (const auto& entry : _feature->items) {
        CollectableRefs* refs = entry.Get();
        if (!refs || refs->type != type)
            continue;
        // List order decides: an entry for every board placed before one naming this board wins.
        if (refs->fields.empty() || std::find(refs->fields.begin(), refs->fields.end(), field) != refs->fields.end())
            return refs;
    }
    return nullptr;
}

void CollectablesCoreLogic::ShowEffect(EnumCollectable type, Items::Data::EnumField field, int32_t count,
                                       const Zone& spawnZone, const std::string& sprite) {
    ShowEffect(type, field, std::vector<Zone>{spawnZone}, count, count, true, sprite);
}

// The template, parent and canvas come from the first entry of the kind, whatever board it serves;
// the board matters only for the target, which Fly looks up. The canvas is written only when an
// entry is found, so callers set it to null first.
std::vector<platform::GameObject*> CollectablesCoreLogic::MakePieces(EnumCollectable type, size_t count,
                                                                     bool disableAtSpawn, const std::string& sprite,
                                                                     platform::ui::Canvas*& canvas) {
    std::vector<platform::GameObject*> pieces;
    CollectableRefs* entry = nullptr;
    if (_feature)
        for (const auto& candidate : _feature->items)
            if (candidate && candidate->type == type) {
                entry = candidate.Get();
                break;
            }
    if (!entry || !entry->parent) {
        platform::Log::Error("No collect piece is set up for this kind; the gain is shown without an effect", this);
        return pieces;
    }
    canvas = entry->canvasToOverrideSorting.Get();
    for (size_t i = 0; i < count; ++i) {
        platform::GameObject* piece = entry->parent->Instantiate(entry->piece);
        if (!sprite.empty())
            if (auto* image = piece->GetComponentInChildren<platform::ui::Image>(true))
                image->sprite = sprite;
        piece->SetActive(!disableAtSpawn);
        pieces.push_back(piece);
    }
    return pieces;
}

void CollectablesCoreLogic::ShowEffect(EnumCollectable type, Items::Data::EnumField field,
                                       const std::vector<Zone>& spawnZones, int32_t collectablesCount,
                                       int32_t goodsAmount, bool disableAtSpawn, const std::string& sprite) {
    const std::vector<int32_t> amounts = SplitAmounts(collectablesCount, goodsAmount);
    if (amounts.empty())
        return;
    platform::ui::Canvas* canvas = nullptr;
    const auto pieces = MakePieces(type, amounts.size(), disableAtSpawn, sprite, canvas);
    if (!pieces.empty())
        ShowEffect(type, field, pieces, canvas, spawnZones, amounts);
}

void CollectablesCoreLogic::ShowEffect(EnumCollectable type, Items::Data::EnumField field, int32_t count,
                                       const std::optional<platform::Rect>& spawnZone) {
    const std::vector<int32_t> amounts = SplitAmounts(count, count);
    if (amounts.empty())
        return;
    platform::ui::Canvas* canvas = nullptr;
    const auto pieces = MakePieces(type, amounts.size(), true, {}, canvas);
    if (pieces.empty())
        return;
    // The start-point function may capture locals by reference because Fly calls it only while it
    // runs and does not store it.
    Fly(
        type, field, pieces, canvas, [&](size_t) { return spawnZone ? StartPoint(*spawnZone) : StartPoint(Zone()); },
        amounts);
}

void CollectablesCoreLogic::ShowEffect(EnumCollectable type, Items::Data::EnumField field,
                                       const std::vector<platform::GameObject*>& collectables,
                                       platform::ui::Canvas* canvas, const std::vector<Zone>& spawnZones,
                                       const std::vector<int32_t>& amounts) {
    Fly(
        type, field, collectables, canvas,
        [&](size_t i) { return StartPoint(spawnZones.empty() ? Zone() : spawnZones[i % spawnZones.size()]); }, amounts);
}

void CollectablesCoreLogic::ShowEffect(EnumCollectable type, Items::Data::EnumField field,
                                       const std::vector<platform::GameObject*>& collectables,
                                       platform::ui::Canvas* canvas, const std::vector<platform::Rect>& spawnZones) {
    Fly(type, field, collectables, canvas,
        [&](size_t i) {
            return spawnZones.empty() ? StartPoint(Zone()) : StartPoint(spawnZones[i % spawnZones.size()]);
        },
        {});
}

void CollectablesCoreLogic::Fly(EnumCollectable type, Items::Data::EnumField field,
                                const std::vector<platform::GameObject*>& collectables, platform::ui::Canvas* canvas,
                                const std::function<platform::Vector2(size_t)>& startPoint,
                                const std::vector<int32_t>& amounts) {
    if (collectables.empty() || !_feature)
        return;
    // The target is read once, so pieces do not follow a counter that moves later. Without a
    // destination they still fly, to the default point, and land, so their amounts are announced
    // and the active count falls again.
    CollectableRefs* destination = FindDestination(type, field);
    platform::Vector2 to;
    if (destination && destination->destination)
        to = RectTransform::WorldRect(*destination->destination).Center();
    else
        platform::Log::Error("No destination serves this kind of collect piece on the board shown", this);
    const size_t n = collectables.size();
    // With spawnTime 0.4 and four pieces the step is 0.1, giving delays of 0, 0.1, 0.2 and 0.3
    // seconds. The early return above keeps n from being zero.
    const float step = _feature->settings.spawnTime / static_cast<float>(n);
    for (size_t i = 0; i < n; ++i) {
        platform::GameObject* object = collectables[i];
        // A null entry is neither queued nor counted, though it still uses up its delay slot.
        if (!object)
            continue;
        Piece piece;
        piece.object = object;
        piece.type = type;
        // Amounts apply only when there is exactly one per piece; any other size makes every piece
        // carry 1.
        piece.amount = amounts.size() == n ? amounts[i] : 1;
        piece.delay = step * static_cast<float>(i);
        piece.from = startPoint(i);
        piece.to = to;
        RectTransform::SetWorldPosition(*object, piece.from);
        _pieces.push_back(piece);
        ++_feature->activeCollectablesCount;
    }
    if (canvas) {
        canvas->overrideSorting = true;
        // The canvas stays lifted until the last piece has landed, plus half a second: for four
        // pieces at the default settings, 0.6 + 0.3 + 0.5 = 1.4 seconds.
        _lifted.push_back({canvas, _feature->settings.moveTime + step * static_cast<float>(n - 1) + 0.5f});
    }
}

platform::Vector2 CollectablesCoreLogic::StartPoint(const platform::Rect& zone) const {
    return {_startPointDraws.Range(zone.x, zone.x + zone.width), _startPointDraws.Range(zone.y, zone.y + zone.height)};
}

// Reads the feature without a check, so it must be called only through Fly, which has already
// tested it.
platform::Vector2 CollectablesCoreLogic::StartPoint(const Zone& zone) const {
    platform::GameObject* object = zone ? zone.Get() : _feature->defaultSpawnZone.Get();
    if (!object)
        return {};
    const auto corners = RectTransform::WorldCorners(*object);
    std::array<Common::Vec2, 4> points;
    for (size_t i = 0; i < corners.size(); ++i)
        points[i] = Common::Vec2(corners[i].x, corners[i].y);
    const Common::Vec2 point = Helpers::RandomHelper::RandomPointFromZone(points, _startPointDraws);
    return {point.x, point.y};
}

void CollectablesCoreLogic::OnUpdate() {
    const float dt = static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    const float moveTime = _feature ? std::max(_feature->settings.moveTime, 0.0f) : 0.0f;
    // Landing raises events whose listeners may start new effects: walk a copy and keep the survivors.
    std::vector<Piece> flying = std::move(_pieces);
    // A moved-from vector has unspecified contents, so it is emptied before survivors are put
    // back.
    _pieces.clear();
    std::vector<Piece> landed;
    for (Piece& piece : flying) {
        piece.elapsed += dt;
        platform::GameObject* object = piece.object.Get();
        const float t = piece.elapsed - piece.delay;
        // A piece whose object is gone lands at once, even before its delay is over; otherwise its
        // amount would never be announced and the active count would stay above zero.
        if (t >= moveTime || !object) {
            landed.push_back(piece);
            continue;
        }
        // A negative time means the piece is still waiting for its turn: it is kept, but neither
        // shown nor moved.
        if (t >= 0) {
            if (!object->ActiveSelf())
                object->SetActive(true);
            // Halfway through a 0.6 second flight, t / moveTime is 0.5, which InQuad turns into
            // 0.25 of the distance.
            const float progress = moveTime > 0 ? platform::tween::Evaluate(_ease, t / moveTime) : 1.0f;
            RectTransform::SetWorldPosition(*object, platform::Vector2::Lerp(piece.from, piece.to, progress));
        }
        _pieces.push_back(piece);
    }
    // Effects that listeners start here join the list after the walk, so they first move in the
    // next update.
    for (Piece& piece : landed)
        Land(piece);
    for (auto it = _lifted.begin(); it != _lifted.end();) {
        it->secondsLeft -= dt;
        if (it->secondsLeft > 0) {
            ++it;
            continue;
        }
        if (platform::ui::Canvas* canvas = it->canvas.Get())
            canvas->overrideSorting = false;
        it = _lifted.erase(it);
    }
    // Set after the landings, so it turns false in the same update as the last landing unless a
    // listener has started new pieces.
    if (_feature)
        _feature->isCollecting = _feature->activeCollectablesCount > 0;
}

// The piece must not be a reference into the in-flight list, which may reallocate when a listener
// starts an effect. The count drops before the event, so listeners see it without this piece.
void CollectablesCoreLogic::Land(Piece& piece) {
    if (platform::GameObject* object = piece.object.Get())
        GetEngine().Destroy(object);
    if (!_feature)
        return;
    --_feature->activeCollectablesCount;
    _feature->OnCollected.Invoke(piece.type, piece.amount);
}

} // namespace Collectables
