/*
 * Drives the hint button from one piece of state, _lockStart, which holds a value exactly while
 * the button is locked. ShowHint sets it, OnUpdate turns the ticks passed into a
 * HintCountdownState and clears it at the end, and DrawLock puts that state on the widgets. The
 * glow on the tiles runs apart from the lock: HideHint switches it off without touching
 * _lockStart.
 */
#include "mini-games/solitaire/SolitaireHintLogic.h"

#include "views/EnumView.h"
#include "views/components/MyButton.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Solitaire::Logic {

// With a length of 60, 15.5 seconds in gives 44 seconds left and a fill of about 0.26; at 59.5 the
// count already reads 0 but the lock still holds. A length of 0 or less counts as over before the
// division is reached, and a negative elapsed time, as after a clock set back, is taken as 0.
HintCountdownState HintCountdown(double elapsedSeconds, double lengthSeconds) {
    if (elapsedSeconds >= lengthSeconds || lengthSeconds <= 0)
        return {true, 0, 1};
    const double elapsed = std::max(elapsedSeconds, 0.0);
    return {false, static_cast<int32_t>(std::floor(lengthSeconds - elapsed)),
            static_cast<float>(elapsed / lengthSeconds)};
}

void SolitaireHintLogic::OnAwake() {
    if (!_solitaire)
        return;
    _connections.push_back(_solitaire->OnCellStartRotating.Subscribe([this](Refs::SolitaireCellRefs*) { HideHint(); }));
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](::Views::Data::EnumView view, bool) {
            if (view == ::Views::Data::EnumView::Solitaire)
                HideHint();
        }));
    Refs::SolitaireFieldRefs* field = _solitaire->field.Get();
    if (field && field->hintBtn && field->hintBtn->btn)
        _buttonListener = field->hintBtn->btn->onClick.AddListener([this] { ShowHint(); });
}

void SolitaireHintLogic::OnStart() {
    DrawLock({true, 0, 1}, true);
}

void SolitaireHintLogic::OnDestroyed() {
    _connections.clear();
    Refs::SolitaireFieldRefs* field = _solitaire ? _solitaire->field.Get() : nullptr;
    if (field && field->hintBtn && field->hintBtn->btn && _buttonListener >= 0)
        field->hintBtn->btn->onClick.RemoveListener(_buttonListener);
}

// Goes through currentItems in order, decoys too, and takes an item as found when it is in
// itemsCollected, not by its isCollected flag. The answer may hold a null beside a real tile.
// _solitaire must be set, which ShowHint checks first.
std::vector<Refs::SolitaireCellRefs*> SolitaireHintLogic::ChooseCells() const {
    const SolitaireFeature& s = *_solitaire;
    for (const Data::SolitaireItemData& entry : s.currentItems) {
        if (std::find(s.itemsCollected.begin(), s.itemsCollected.end(), entry.item) != s.itemsCollected.end())
            continue;
        std::vector<Refs::SolitaireCellRefs*> cells = s.GetMatchingCells(entry.item);
        // An answer naming no tile (an item no tile shows) is passed over like an empty one.
        if (std::any_of(cells.begin(), cells.end(), [](const auto* cell) { return cell != nullptr; }))
            return cells;
    }
    return {};
}

void SolitaireHintLogic::ShowHint() {
    if (!_solitaire || _lockStart)
        return;
    const std::vector<Refs::SolitaireCellRefs*> chosen = ChooseCells();
    if (chosen.empty())
        return;
    // Each tile is set on or off, so a glow left from an earlier hint goes out as the new one
    // lights.
    if (Refs::SolitaireFieldRefs* field = _solitaire->field.Get())
        for (const auto& cell : field->cells)
            if (cell && cell->glowHintObj)
                cell->glowHintObj->SetActive(std::find(chosen.begin(), chosen.end(), cell.Get()) != chosen.end());
    _lockStart = Time::NowOr(_time.Get(), 0);
    // Drawn at once, with 60 seconds and an empty ring, so the button is disabled within the press
    // and not an update later.
    DrawLock(HintCountdown(0, LockSeconds), true);
}

void SolitaireHintLogic::HideHint() {
    Refs::SolitaireFieldRefs* field = _solitaire ? _solitaire->field.Get() : nullptr;
    if (!field)
        return;
    for (const auto& cell : field->cells)
        if (cell && cell->glowHintObj)
            cell->glowHintObj->SetActive(false);
}

void SolitaireHintLogic::OnUpdate() {
    if (!_lockStart || !_time)
        return;
    // The ticks are subtracted first and divided as doubles, which keeps the fractions of a second
    // that move the ring between whole seconds.
    const double elapsed =
        static_cast<double>(_time->now - *_lockStart) / static_cast<double>(platform::TicksPerSecond);
    const HintCountdownState state = HintCountdown(elapsed, LockSeconds);
    if (state.over)
        _lockStart.reset();
    // Once the lock is over the ring keeps its last fill.
    DrawLock(state, !state.over);
}

void SolitaireHintLogic::DrawLock(const HintCountdownState& state, bool drawFill) {
    Refs::SolitaireFieldRefs* field = _solitaire ? _solitaire->field.Get() : nullptr;
    Refs::SolitaireHintBtnRefs* button = field ? field->hintBtn.Get() : nullptr;
    if (!button)
        return;
    if (button->btn)
        button->btn->SetInteractable(state.over);
    if (button->timeLeftText) {
        button->timeLeftText->GetGameObject().SetActive(!state.over);
        button->timeLeftText->text = std::to_string(state.secondsLeft);
    }
    if (button->fillImage && drawFill)
        button->fillImage->fillAmount = state.fill;
}

} // namespace Solitaire::Logic
