/*
 * Runs the board behind the screen by answering the events of SolitaireFeature. A tap waits out
 * the turn; TurnEnded then turns _board, redraws and, for each pair completed, starts the found
 * animation and raises the match. ItemMatched ends the game when the board has nothing left to
 * collect, but the screen closes later, in TransitionArrived, when an animation reports its end.
 * The flag isRewardCollection joins these two stages. GameReset leaves _board alone, so the
 * finished field stays drawn in between.
 */
#include "mini-games/solitaire/SolitaireLogic.h"

#include "common/DelayedCallUtil.h"
#include "common/TimeHelper.h"
#include "core/localization/Loc.h"
#include "views/EnumView.h"
#include "views/ViewsFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Solitaire::Logic {

namespace {

using Items::Data::ItemTypeAndLevel;
using Views::Data::EnumView;

constexpr float TurnSeconds = 0.2f;
// The found animation: the pictures swell to 1.5 times and settle back, 0.25 s each way; then the icon's
// flight to the chest.
constexpr float FoundScale = 1.5f;
constexpr float FoundHalfSeconds = 0.25f;
constexpr float FlightSeconds = 1.0f;
// 2 x 0.25 + 1 = 1.5 seconds. PlayFound waits this long when it cannot animate, so the end is
// reported after the same time either way.
constexpr float TransitionSeconds = 2 * FoundHalfSeconds + FlightSeconds;

} // namespace

// The handlers use _solitaire without a check, which holds because they are subscribed only when
// it is set.
void SolitaireLogic::OnAwake() {
    if (!_solitaire)
        return;
    SolitaireFeature& s = *_solitaire;
    _connections.push_back(s.OnLoadField.Subscribe(
        [this](const Data::SolitaireFieldData& f, const std::vector<Data::SolitaireItemData>* items,
               const std::vector<int32_t>* turns) { LoadField(f, items, turns); }));
    _connections.push_back(s.OnGameStarted.Subscribe([this] { GameStarted(); }));
    _connections.push_back(s.OnItemCollected.Subscribe([this](ItemTypeAndLevel i) { ItemCollected(i); }));
    _connections.push_back(s.OnItemMatched.Subscribe([this](ItemTypeAndLevel i) { ItemMatched(i); }));
    _connections.push_back(s.OnGameReset.Subscribe([this] { GameReset(); }));
    _connections.push_back(s.OnTransitionAnimationComplete.Subscribe([this] { TransitionArrived(); }));
}

// An item of type None stands for the first entry that is no decoy, found or not. The result is
// empty only when that lookup fails; otherwise it has exactly two entries, null where the board
// shows no tile or the screen has no cell for it. Callers must therefore test the entries and not
// just the size.
std::vector<Refs::SolitaireCellRefs*> SolitaireLogic::GetMatchingCells(ItemTypeAndLevel item) {
    if (item.type == Items::Data::EnumItemType::None) {
        if (!_solitaire)
            return {};
        const auto& items = _solitaire->currentItems;
        auto first = std::find_if(items.begin(), items.end(), [](const auto& d) { return !d.isFake; });
        if (first == items.end())
            return {};
        item = first->item;
    }
    const std::array<int, 2> tiles = _board.TilesShowing(item);
    return std::vector<Refs::SolitaireCellRefs*>{tiles[0] < 0 ? nullptr : CellRefs(static_cast<size_t>(tiles[0])),
                                                 tiles[1] < 0 ? nullptr : CellRefs(static_cast<size_t>(tiles[1]))};
}

bool SolitaireLogic::IsCellRotationCorrect(const Refs::SolitaireCellRefs& cell, ItemTypeAndLevel item) {
    const int tile = TileOf(cell);
    return tile >= 0 && _board.IsTurnedToShow(static_cast<size_t>(tile), item);
}

void SolitaireLogic::OnStart() {
    if (!_solitaire || !_time)
        return;
    const int64_t nextDay = Helpers::TimeHelper::NextDay00(_time->nowUtc);
    // The limit is a full day past the next midnight. At 15:00 on day 10 the next midnight opens
    // day 11: a deadline at the start of day 12 stands, one at the start of day 13 is pulled in to
    // day 11.
    if (_solitaire->NextAvailableTime > nextDay + platform::TicksPerDay)
        _solitaire->NextAvailableTime = nextDay;
}

void SolitaireLogic::OnDestroyed() {
    _connections.clear();
}

void SolitaireLogic::OnUpdate() {
    if (!_solitaire || !_time)
        return;
    // While isRewardCollection is set, the list of won items still has to be shown, so the drop
    // waits for it. The deadline is not moved here, so this repeats on each update until
    // GameStarted sets a new one; GameReset then finds totalMatchesCount at 0 and does not count
    // the game again.
    if (_time->nowUtc >= _solitaire->NextAvailableTime && !_solitaire->isRewardCollection && !IsScreenOpen()) {
        _solitaire->ResetGame();
        _solitaire->ClearRewards();
    }
}

bool SolitaireLogic::IsScreenOpen() const {
    return _views && _views->IsActive(EnumView::Solitaire);
}

// Null covers three cases: no field on the screen, a tile beyond the screen's cells and an empty
// cell reference. Board and screen can differ in size, so a tile the board knows may still give
// null.
Refs::SolitaireCellRefs* SolitaireLogic::CellRefs(size_t tile) const {
    Refs::SolitaireFieldRefs* field = _solitaire ? _solitaire->field.Get() : nullptr;
    if (!field || tile >= field->cells.size())
        return nullptr;
    return field->cells[tile].Get();
}

int SolitaireLogic::TileOf(const Refs::SolitaireCellRefs& cell) const {
    return cell.index >= 0 && static_cast<size_t>(cell.index) < _board.Tiles().size() ? cell.index : -1;
}

void SolitaireLogic::LoadField(const Data::SolitaireFieldData& field, const std::vector<Data::SolitaireItemData>* items,
                               const std::vector<int32_t>* turns) {
    // Marks left from the previous board would block taps on the same tile numbers of the new one.
    _cellsRotating.clear();
    if (std::string error = _board.Load(field, items, turns); !error.empty()) {
        platform::Log::Error("Solitaire: the field cannot be shown (" + error + ")");
        return;
    }
    // Without given turns, the board's own starting turns are recorded, one per tile in tile
    // order, because TurnEnded later updates them by tile number. Given turns leave
    // currentRotations as it is.
    if (!turns) {
        _solitaire->currentRotations.clear();
        for (const SolitaireTile& tile : _board.Tiles())
            _solitaire->currentRotations.push_back(tile.turns);
    }
    if (_views)
        _views->SetActive(EnumView::Solitaire, true);
    Skin();
    // The tutorial's play hint waits for the board to be shown.
    Common::DelayedCallUtil::DelayedCall(*this, 0.3f, [this] { _solitaire->OnFieldGenerated.Invoke(); });
}

// Redraws the whole field from _board without tracking what changed, so it has to be called after
// whatever alters the board: a load, a turn or a match.
void SolitaireLogic::Skin() {
    Refs::SolitaireFieldRefs* field = _solitaire->field.Get();
    if (!field)
        return;
    if (platform::ui::Text* left = field->amountLeft.Get())
        left->text = std::to_string(_board.ItemsToCollect().size()) + " " + Localization::Loc::Localize("left_to_find");
    if (field->cells.size() < _board.Tiles().size())
        platform::Log::Error("Solitaire: the field has " + std::to_string(_board.Tiles().size()) +
                             " tiles but the screen only " + std::to_string(field->cells.size()));
    // Goes over the screen's cells and not the board's tiles, so that spare cells get hidden: with
    // 9 tiles and 12 cells, cells 9 to 11 are switched off.
    for (size_t i = 0; i < field->cells.size(); ++i) {
        Refs::SolitaireCellRefs* cell = field->cells[i].Get();
        if (!cell)
            continue;
        const bool shown = i < _board.Tiles().size();
        cell->GetGameObject().SetActive(shown);
        if (!shown)
            continue;
        const SolitaireTile& tile = _board.Tiles()[i];
        // r turns are drawn r quarter turns counterclockwise.
        cell->GetGameObject().GetTransform().localRotation = -90.0f * static_cast<float>(tile.turns);
        for (size_t s = 0; s < cell->cellsRefs.size() && s < 4; ++s)
            if (platform::ui::Image* picture = cell->cellsRefs[s].Get()) {
                picture->sprite = _items ? _items->GetItemSprite(tile.sides[s].item, true) : std::string();
                picture->color =
                    tile.sides[s].isComplete ? platform::Color{0.45f, 0.45f, 0.45f, 1.0f} : platform::Color::White();
            }
    }
}

void SolitaireLogic::Tap(size_t tile) {
    if (tile >= _board.Tiles().size() || _cellsRotating.contains(tile))
        return;
    // Marked before the event is raised, so a handler that asks IsRotating already gets true. The
    // board itself changes only in TurnEnded; other tiles can be tapped meanwhile, each with its
    // own delay.
    _cellsRotating.insert(tile);
    _solitaire->CellStartRotating(CellRefs(tile));
    Common::DelayedCallUtil::DelayedCall(*this, TurnSeconds, [this, tile] { TurnEnded(tile); });
}

void SolitaireLogic::TurnEnded(size_t tile) {
    _cellsRotating.erase(tile);
    const std::vector<SolitaireMatch> matches = _board.Turn(tile);
    SolitaireFeature& s = *_solitaire;
    // One step back modulo 4: 0 becomes 3 and 3 becomes 2. Adding 3 instead of subtracting 1 keeps
    // the value from going negative.
    if (tile < s.currentRotations.size())
        s.currentRotations[tile] = (s.currentRotations[tile] + 3) % 4;
    Skin();
    s.CellRotated(CellRefs(tile));
    for (const SolitaireMatch& match : matches) {
        s.ItemCollected(match.item);
        s.ItemCollected(match.item);
        PlayFound(match);
        s.ItemMatched(match.item);
        // For the last pair, ItemMatched has already completed and reset the game by now. The item
        // still reaches the rewards, because they are handed out only when the animation started
        // above reports its end.
        s.AddReward(match.item);
    }
}

platform::ui::Image* SolitaireLogic::SidePicture(size_t tile, int32_t id) const {
    const Refs::SolitaireCellRefs* cell = CellRefs(tile);
    if (!cell || tile >= _board.Tiles().size())
        return nullptr;
    const auto& sides = _board.Tiles()[tile].sides;
    for (size_t side = 0; side < sides.size(); ++side)
        if (sides[side].id == id)
            return side < cell->cellsRefs.size() ? cell->cellsRefs[side].Get() : nullptr;
    return nullptr;
}

// Each path must end in one TransitionAnimationComplete, whether the pair is animated, only waited
// for or loses its pictures midway. TransitionArrived depends on it: without that call after the
// last pair, the screen would stay open and the rewards would not be given.
void SolitaireLogic::PlayFound(const SolitaireMatch& match) {
    platform::ui::Image* first = SidePicture(match.tile, match.id);
    platform::ui::Image* second = SidePicture(match.other, match.id);
    Refs::SolitaireFieldRefs* field = _solitaire->field.Get();
    if (!first || !second || !field || !field->chestHandle || !_solitaire->transitionIcon) {
        Common::DelayedCallUtil::DelayedCall(*this, TransitionSeconds,
                                             [this] { _solitaire->TransitionAnimationComplete(); });
        return;
    }
    // Read now and handed on, since the tile can be tapped and turned again before the icon takes
    // off. CellRefs is not null here: SidePicture found the first picture through it.
    const float rotation = CellRefs(match.tile)->GetGameObject().GetTransform().localRotation;
    platform::Ref<platform::ui::Image> p = first;
    platform::Ref<platform::ui::Image> q = second;
    for (platform::ui::Image* picture : {first, second}) {
        // Unmasked while it swells, so that a mask around the field does not cut the picture off;
        // the completion below turns masking on again.
        picture->maskable = false;
        platform::GameObject& object = picture->GetGameObject();
        platform::tween::Tween sequence = platform::tween::Tweens::Sequence(GetEngine());
        sequence.Append(platform::tween::Tweens::Scale(object, FoundScale, FoundHalfSeconds));
        sequence.Append(platform::tween::Tweens::Scale(object, 1.0f, FoundHalfSeconds));
        // Only the first picture's sequence carries the completion, so a pair sends one icon and
        // reports one end. Both sequences last 0.5 seconds, so both pictures are masked again
        // together.
        if (picture == first)
            sequence.OnComplete([this, p, q, rotation] {
                for (const auto& done : {p, q})
                    if (done)
                        done->maskable = true;
                if (p)
                    FlyToChest(*p, rotation);
                else
                    _solitaire->TransitionAnimationComplete();
            });
    }
}

void SolitaireLogic::FlyToChest(const platform::ui::Image& picture, float rotation) {
    platform::GameObject* chest = _solitaire->field ? _solitaire->field->chestHandle.Get() : nullptr;
    platform::ui::Image* icon = nullptr;
    // References whose icon no longer exists are dropped on the way, until a live one turns up or
    // the pool is empty.
    while (!icon && !_transitionPool.empty()) {
        icon = _transitionPool.back().Get();
        _transitionPool.pop_back();
    }
    // A new icon is made as a child of the chest, which is why the flight below can aim at local
    // {0, 0}. It takes no raycasts, so it does not catch taps meant for the tiles under it.
    if (!icon && chest && _solitaire->transitionIcon) {
        platform::GameObject* copy = chest->CreateChild("TransitionIcon");
        copy->GetTransform().size = _solitaire->transitionIcon->GetGameObject().GetTransform().size;
        icon = copy->AddComponent<platform::ui::Image>();
        icon->raycastTarget = false;
    }
    if (!icon || !chest) {
        _solitaire->TransitionAnimationComplete();
        return;
    }
    platform::GameObject& object = icon->GetGameObject();
    icon->sprite = picture.sprite;
    // Picture, place and rotation are set before the icon is switched on, so a reused one does not
    // show up where its last flight ended.
    platform::ui::RectTransform::SetWorldPosition(object,
                                                  platform::ui::RectTransform::WorldPosition(picture.GetGameObject()));
    object.GetTransform().localRotation = rotation;
    object.SetActive(true);
    platform::Ref<platform::ui::Image> held = icon;
    platform::tween::Tweens::MoveLocal(object, {0, 0}, FlightSeconds).OnComplete([this, held] {
        if (held) {
            held->GetGameObject().SetActive(false);
            _transitionPool.push_back(held);
        }
        _solitaire->TransitionAnimationComplete();
    });
}

void SolitaireLogic::GameStarted() {
    SolitaireFeature& s = *_solitaire;
    // The deadline is set only for a game that was not running yet, so a start raised for one
    // already in progress keeps its old deadline. The test must come before the flag is set.
    if (!s.isGameInProgress && _time)
        s.NextAvailableTime = Helpers::TimeHelper::NextDay00(_time->nowUtc);
    s.isGameInProgress = true;
}

void SolitaireLogic::ItemCollected(ItemTypeAndLevel item) {
    // The first entry not marked yet: with the same item twice, the second one is marked by its own match.
    for (Data::SolitaireItemData& d : _solitaire->currentItems)
        if (d.item == item && !d.isCollected) {
            d.isCollected = true;
            return;
        }
}

void SolitaireLogic::ItemMatched(ItemTypeAndLevel item) {
    SolitaireFeature& s = *_solitaire;
    ++s.totalMatchesCount;
    _board.RemoveToCollect(item);
    Skin();
    // One turn can complete several pairs. After the first of them to find the list empty has
    // ended the game, isGameInProgress is false and the others stop here.
    if (!_board.ItemsToCollect().empty() || !s.isGameInProgress)
        return;
    s.isGameInProgress = false;
    // Set before the game is reset, so OnUpdate does not clear the rewards while the animation
    // runs; SolitaireRewardsLogic::TakeRewards takes it back. GameCompleted comes before
    // ResetGame, so its handlers still see the finished game's items.
    s.isRewardCollection = true;
    s.GameCompleted();
    s.ResetGame();
}

void SolitaireLogic::GameReset() {
    SolitaireFeature& s = *_solitaire;
    s.currentItems.clear();
    s.currentField.reset();
    s.currentRotations.clear();
    s.isGameInProgress = false;
    // A game dropped without a single match does not count as played. The count matters to
    // GenerateSolitaireGame, which makes first games as long as it is below 1. The matches must be
    // read before they are zeroed.
    if (s.totalMatchesCount > 0)
        ++s.gamesPlayedCount;
    s.totalMatchesCount = 0;
}

void SolitaireLogic::TransitionArrived() {
    // Called at the end of each pair's animation, so it passes only once the board has nothing
    // left to collect and the rewards are waiting.
    if (!_board.ItemsToCollect().empty() || !_solitaire->isRewardCollection)
        return;
    if (_views)
        _views->SetActive(EnumView::Solitaire, false);
    _solitaire->GiveReward();
}

} // namespace Solitaire::Logic
