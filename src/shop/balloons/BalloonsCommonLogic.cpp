/*
 * Runs the life of a pooled balloon from show to hide. ShowBalloon gives a slot its data and
 * resets its flight; OnUpdate then lowers data.heightPercent from 100 towards 0 and derives the y
 * position from it, while for a dragged balloon the position comes first and the height follows.
 * Pointer listeners only set flags and remember the pointer; the moving is done in OnUpdate.
 * _fades and _dragPointer run parallel to the pool by index and are sized once in OnAwake.
 * HideBalloon ends the flight by dropping the slot's data, and events tell the listeners of each
 * show, hide and finished drag.
 */
#include "shop/balloons/BalloonsCommonLogic.h"

#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpritePictures.h"
#include "platform/render/SpriteTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Balloons {

using Data::EnumBalloonType;

namespace {

// A hidden slot stops flying because HideBalloon drops its data. A held balloon does not fly
// either, which also keeps it from landing while the player has it.
bool Flies(const BalloonRefs& refs) {
    return refs.data && refs.data->type != EnumBalloonType::None && !refs.isDragging;
}

// Gives pool.size() for a slot that is not in the pool, so callers compare the result with the
// size of the parallel array before using it.
size_t IndexOf(const std::vector<BalloonRefs*>& pool, const BalloonRefs& refs) {
    return static_cast<size_t>(std::find(pool.begin(), pool.end(), &refs) - pool.begin());
}

} // namespace

void BalloonsCommonLogic::OnAwake() {
    if (!_balloons)
        return;
    // Entries are made for null slots as well, so that a pool index always fits both arrays.
    const size_t count = _balloons->balloons.size();
    _fades.assign(count, {});
    _dragPointer.assign(count, {});
    for (BalloonRefs* refs : _balloons->balloons) {
        if (!refs || !refs->tapCatcher)
            continue;
        Common::SpriteTapCatcher& catcher = *refs->tapCatcher;
        // The order begin, drag, end matters: OnDestroyed removes the listeners by their place in
        // this list.
        std::vector<int> ids;
        ids.push_back(catcher.OnBeginDragWithData.AddListener(
            [this, refs](const platform::input::PointerEventData& data) { BeginDrag(*refs, data.position); }));
        ids.push_back(catcher.OnDragWithData.AddListener(
            [this, refs](const platform::input::PointerEventData& data) { Drag(*refs, data.position); }));
        ids.push_back(catcher.OnEndDrag.AddListener([this, refs] { EndDrag(*refs); }));
        _listeners.emplace_back(refs, std::move(ids));
    }
}

void BalloonsCommonLogic::OnStart() {
    if (!_balloons)
        return;
    // Every balloon object starts switched off; one that an offer logic has already shown again (a saved
    // balloon, its logic having started first) stays.
    for (BalloonRefs* refs : _balloons->balloons)
        if (refs && !refs->isActive)
            refs->GetGameObject().SetActive(false);
}

// The listeners capture this object, so they must be gone from the tap catchers before it is.
void BalloonsCommonLogic::OnDestroyed() {
    for (auto& [refs, ids] : _listeners) {
        if (!refs->tapCatcher)
            continue;
        refs->tapCatcher->OnBeginDragWithData.RemoveListener(ids[0]);
        refs->tapCatcher->OnDragWithData.RemoveListener(ids[1]);
        refs->tapCatcher->OnEndDrag.RemoveListener(ids[2]);
    }
    _listeners.clear();
}

platform::Vector2 BalloonsCommonLogic::ZoneSize() const {
    if (!_balloons || !_balloons->balloonMoveZone)
        return {0, 0};
    return platform::ui::RectTransform::RectSize(*_balloons->balloonMoveZone);
}

// Position and Place fall back to the slot's own object when toMove is not set; both must choose
// the same object, or a drag offset would be measured on one and applied to another.
platform::Vector2 BalloonsCommonLogic::Position(const BalloonRefs& refs) const {
    const platform::GameObject* object = refs.toMove ? refs.toMove : &refs.GetGameObject();
    return object->GetTransform().localPosition;
}

void BalloonsCommonLogic::Place(BalloonRefs& refs, platform::Vector2 position) {
    platform::GameObject* object = refs.toMove ? refs.toMove : &refs.GetGameObject();
    object->GetTransform().localPosition = position;
}

void BalloonsCommonLogic::SetAlpha(BalloonRefs& refs, float alpha) {
    // The value is kept so that a fade-out can start from whatever alpha the balloon has reached.
    refs.alpha = alpha;
    for (platform::GameObject* part : {refs.balloon, refs.energyBaloon})
        if (part)
            if (auto* image = part->GetComponent<platform::ui::Image>())
                image->color.a = alpha;
    if (refs.itemImage)
        refs.itemImage->color.a = alpha;
}

BalloonRefs* BalloonsCommonLogic::ShowBalloon(const std::shared_ptr<Data::BalloonData>& data) {
    if (!_balloons || !data)
        return nullptr;
    for (BalloonRefs* refs : _balloons->balloons) {
        if (!refs || refs->isActive)
            continue;
        // A slot not on show may still hold another balloon, such as a restored one waiting to be
        // shown, and that must not be overwritten. A slot whose last balloon is still fading out
        // already counts as free, since HideBalloon drops the data at once.
        if (refs->data == data || refs->IsFree()) {
            refs->data = data;
            ShowBalloon(*refs);
            return refs;
        }
    }
    return nullptr;
}

// Does not ask whether the balloon is already on show: a second call starts its flight anew.
bool BalloonsCommonLogic::ShowBalloon(BalloonRefs& refs) {
    if (!refs.data || !_balloons)
        return false;
    refs.isActive = true;
    refs.isDragging = false;
    Data::BalloonData& data = *refs.data;
    // A restored balloon also starts from the top edge again, whatever height was saved with it.
    data.heightPercent = 100;
    refs.GetGameObject().SetActive(true);
    const size_t index = IndexOf(_balloons->balloons, refs);
    // Set to 0 at once, so the balloon is not seen at its old alpha before OnUpdate runs the first
    // step of the fade.
    SetAlpha(refs, 0);
    if (index < _fades.size())
        _fades[index] = {0, 1, 0, FadeInTime};
    const platform::Vector2 zone = ZoneSize();
    Place(refs, {zone.x * _flightDraws.Value(), 0});
    const auto& curves = _balloons->settings.horizontalCurves;
    // With no curves the index is -1 and the balloon falls straight down.
    refs.horizontalMovementCurve = curves.empty() ? -1 : _flightDraws.Range(0, static_cast<int>(curves.size()));
    const bool item = data.type == EnumBalloonType::Item;
    for (platform::GameObject* part : {refs.balloon, refs.shadowObject})
        if (part)
            part->SetActive(item);
    if (refs.itemImage) {
        refs.itemImage->GetGameObject().SetActive(item);
        if (data.resultItem.type != Items::Data::EnumItemType::None && _items) {
            // The sprite has to be set before HangItem, which searches the new picture for its
            // hanging pixel.
            refs.itemImage->sprite = _items->GetItemSprite(data.resultItem, false);
            HangItem(refs);
        }
    }
    if (refs.energyBaloon)
        refs.energyBaloon->SetActive(data.type == EnumBalloonType::Energy);
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::AirBalloonAppear, 1.0f});
    // A deactivation still pending from an earlier hide is dropped.
    refs.deactivateIn = -1;
    // Raised last, so listeners get a slot that is already placed, switched on and filled.
    OnBalloonShown.Invoke(refs);
    return true;
}

bool BalloonsCommonLogic::HideBalloon(BalloonRefs& refs, bool withEffect) {
    if (!refs.isActive)
        return false;
    refs.isActive = false;
    refs.isDragging = false;
    if (withEffect && refs.ps)
        refs.ps->Play();
    if (_balloons) {
        const size_t index = IndexOf(_balloons->balloons, refs);
        // Starting from the current alpha avoids a jump: a balloon hidden 0.3 seconds into its
        // one-second fade-in goes from 0.3 to 0, not from 1.
        if (index < _fades.size())
            _fades[index] = {refs.alpha, 0, 0, FadeOutTime};
    }
    // The object stays on for now, because switching it off at once would cut short both the fade
    // and the sparks, which live inside the slot.
    refs.deactivateIn = HideDelay;
    // The event comes before the data is dropped, so listeners can still read which balloon it
    // was. Until they return, the slot does not count as free for another balloon.
    OnBalloonHidden.Invoke(refs);
    refs.data.reset();
    return true;
}

void BalloonsCommonLogic::OnUpdate() {
    if (!_balloons)
        return;
    const double dt = GetEngine().GetTime().deltaTime;
    const auto& pool = _balloons->balloons;
    const platform::Vector2 zone = ZoneSize();
    // The lower bound keeps a fall time of zero or less from dividing by zero or sending balloons
    // upwards.
    const float fallTime = std::max(0.01f, _balloons->settings.fallTime);
    const bool visible = !_views || _views->IsFieldVisible();
    for (size_t i = 0; i < pool.size(); ++i) {
        BalloonRefs* refs = pool[i];
        if (!refs)
            continue;
        // Fades and the switch-off of a hidden balloon run on game time.
        if (i < _fades.size() && _fades[i].length > 0) {
            Fade& fade = _fades[i];
            fade.time = std::min(fade.length, fade.time + static_cast<float>(dt));
            // Linear from one alpha to the other: 0.25 seconds into a one-second fade-in gives
            // 0.25. A finished fade gets length 0, which marks it idle and keeps it out of this
            // division.
            SetAlpha(*refs, fade.from + (fade.to - fade.from) * fade.time / fade.length);
            if (fade.time >= fade.length)
                fade.length = 0;
        }
        if (refs->deactivateIn >= 0) {
            refs->deactivateIn -= dt;
            if (refs->deactivateIn < 0)
                refs->GetGameObject().SetActive(false);
        }
        // While the board is not visible the height stands still, so a balloon goes on later from
        // where it was.
        if (!visible || !Flies(*refs))
            continue;
        Data::BalloonData& data = *refs->data;
        // With the default fall time of 20 seconds this takes 5 percent per second.
        data.heightPercent -= static_cast<float>(dt) * 100.0f / fallTime;
        platform::Vector2 position = Position(*refs);
        // Height 100 is y 0 and height 0 is the bottom edge: in a zone 800 high, height 75 gives y
        // 200.
        position.y = zone.y * (1.0f - data.heightPercent / 100.0f);
        const auto& curves = _balloons->settings.horizontalCurves;
        if (refs->horizontalMovementCurve >= 0 && static_cast<size_t>(refs->horizontalMovementCurve) < curves.size()) {
            const float velocity =
                curves[static_cast<size_t>(refs->horizontalMovementCurve)].Evaluate(data.heightPercent / 100.0f);
            position.x = std::clamp(
                position.x + velocity * static_cast<float>(dt) * _balloons->settings.horizontalSpeed, 0.0f, zone.x);
        }
        Place(*refs, position);
    }
    // Lifted above the board while only the board shows; behind a window otherwise. A balloon held by the
    // player stays lifted until it is let go.
    const bool lifted = IsOnlyFieldActive();
    for (BalloonRefs* refs : pool)
        if (refs && refs->canvas && !refs->isDragging)
            refs->canvas->overrideSorting = lifted;
    // The first balloon being dragged follows the pointer.
    for (size_t i = 0; i < pool.size(); ++i) {
        BalloonRefs* refs = pool[i];
        if (!refs || !refs->isDragging || !refs->data)
            continue;
        // The offset keeps the grabbed point under the pointer. A balloon at (300, 200) grabbed at
        // (320, 250) has offset (-20, -50); with the pointer at (500, 400) it goes to (480, 350).
        const platform::Vector2 position = ToZone(_dragPointer[i]) + refs->tapOffset;
        Place(*refs, position);
        // The flight's height formula turned round, so that the fall goes on from where the
        // balloon is let go. The result is not clamped: below the zone it is negative, and the
        // balloon lands once released.
        if (zone.y > 0)
            refs->data->heightPercent = (zone.y - position.y) * 100.0f / zone.y;
        break;
    }
    // Landing is checked in a loop of its own, after the moves, because HideBalloon calls
    // listeners and clears the slot's data. No sparks here: the balloon was not used.
    for (BalloonRefs* refs : pool)
        if (refs && Flies(*refs) && refs->data->heightPercent <= 0)
            HideBalloon(*refs, false);
}

platform::Vector2 BalloonsCommonLogic::ToZone(platform::Vector2 screen) const {
    if (!_balloons || !_balloons->balloonMoveZone)
        return screen;
    // The zone's own space has its pivot at the origin; balloons count from its top-left corner.
    const platform::GameObject& zone = *_balloons->balloonMoveZone;
    const platform::Vector2 local = platform::ui::RectTransform::ScreenPointToLocal(zone, screen);
    const platform::Rect rect = platform::ui::RectTransform::LocalRect(zone);
    // In a zone of 1000 by 800 with its pivot in the middle, the rectangle starts at (-500, -400),
    // so the local point (-200, -100) becomes (300, 300).
    return {local.x - rect.x, local.y - rect.y};
}

// Decides only the drawing order. Whether balloons keep falling is a separate question, which
// OnUpdate puts to IsFieldVisible.
bool BalloonsCommonLogic::IsOnlyFieldActive() const {
    if (!_views)
        return true;
    using ::Views::Data::EnumView;
    for (EnumView field : {EnumView::Main, EnumView::Xmas, EnumView::Bakery, EnumView::Astronomy})
        if (_views->IsOnlyFieldActive(field))
            return true;
    return false;
}

platform::Vector2 BalloonsCommonLogic::GetItemImageOffset(const AlphaAt& alpha, platform::Rect rect) {
    constexpr int Rows = 40;
    constexpr int Columns = 24;
    constexpr float Opaque = 0.8f;
    // Whole-number steps: an 80 by 80 box is searched every 2 pixels. A side shorter than 40 gives
    // step 0, and then only the middle column or the top row is looked at.
    const int stepX = static_cast<int>(rect.width) / 40;
    const int stepY = static_cast<int>(rect.height) / 40;
    // The row at y + height is one past the texture's top: the search starts on the top row itself.
    const int top = static_cast<int>(rect.y + rect.height);
    for (int r = 0; r < Rows; ++r) {
        const int y = std::min(top - r * stepY, top - 1);
        for (int k = 1; k <= Columns; ++k) {
            // Alternates around the middle: with width 80 the columns are 40, 38, 42, 36, 44 and
            // so on, out to 62 on the right and 16 on the left. In a row with several opaque
            // pixels, the one nearest the middle wins.
            const int side = k % 2 == 1 ? 1 : -1;
            const int x = static_cast<int>(rect.x + static_cast<float>(side * (k / 2) * stepX) + rect.width / 2);
            if (alpha && alpha(x, y) >= Opaque)
                return {x - rect.x - rect.width / 2, y - rect.y - rect.height / 2};
        }
    }
    return {0, rect.height / 2};
}

void BalloonsCommonLogic::HangItem(BalloonRefs& refs) {
    platform::ui::Image& image = *refs.itemImage;
    platform::Transform& t = image.GetGameObject().GetTransform();
    const platform::Vector2 size = platform::ui::RectTransform::RectSize(image.GetGameObject());
    const platform::render::SpriteDefinition* sprite = platform::render::SpriteTable::Default().Find(image.sprite);
    const platform::Rect box{0, 0, size.x, size.y};
    // The picture is drawn into the image's box; its pixels are that box's, y up from its bottom.
    const AlphaAt alpha = [sprite, box](int x, int y) {
        if (!sprite)
            return 0.0f;
        // Takes the middle of the pixel and turns y round, since the picture lookup counts down
        // from the top: in a box 80 high, row 79 becomes 0.5. A sprite missing from the table
        // reads as transparent, so the item hangs by the middle of its top edge.
        const platform::Vector2 point{static_cast<float>(x) + 0.5f, box.height - static_cast<float>(y) - 0.5f};
        return platform::render::SpritePictures::Shared().AlphaAt(*sprite, point, box);
    };
    const platform::Vector2 offset = GetItemImageOffset(alpha, box);
    // The anchor is the end of the balloon's string; the screen's y points down.
    t.localPosition = {-offset.x, offset.y};
}

void BalloonsCommonLogic::BeginDrag(BalloonRefs& refs, platform::Vector2 pointer) {
    // A balloon already hidden has no data, so it cannot be picked up while it fades out.
    if (!refs.data || refs.data->type == EnumBalloonType::None || !_balloons)
        return;
    refs.isDragging = true;
    // Has to be done here, because OnUpdate leaves the sorting of a held balloon alone.
    if (refs.canvas)
        refs.canvas->overrideSorting = true;
    refs.tapPosition = ToZone(pointer);
    refs.tapOffset = Position(refs) - refs.tapPosition;
    const size_t index = IndexOf(_balloons->balloons, refs);
    // Stored already at the start: OnUpdate may run before the first Drag, and a pointer left from
    // an earlier drag would make the balloon jump.
    if (index < _dragPointer.size())
        _dragPointer[index] = pointer;
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::AirBalloonMove, 1.0f});
}

void BalloonsCommonLogic::Drag(BalloonRefs& refs, platform::Vector2 pointer) {
    // Once a balloon is hidden in mid-drag, the rest of that gesture is ignored here and in
    // EndDrag, so OnBalloonDragged is not raised for it.
    if (!refs.isDragging || !_balloons)
        return;
    const size_t index = IndexOf(_balloons->balloons, refs);
    if (index < _dragPointer.size())
        _dragPointer[index] = pointer;
}

void BalloonsCommonLogic::EndDrag(BalloonRefs& refs) {
    if (!refs.isDragging)
        return;
    refs.isDragging = false;
    if (refs.canvas)
        refs.canvas->overrideSorting = false;
    OnBalloonDragged.Invoke(refs);
}

} // namespace Balloons
