// The solitaire's hint button: a press lights up the two tiles that show the first item not found yet, then
// locks the button for a minute on the local game clock, its ring filling and its text counting the seconds
// down. The light goes out when any tile starts to turn and when the game screen opens or closes; the lock
// goes on while the screen is closed. Main thread only.
#pragma once

#include "mini-games/solitaire/SolitaireFeature.h"

#include "core/time/TimeFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Solitaire::Logic {

// The button's look `elapsedSeconds` into a lock of `lengthSeconds`: over once the length is reached;
// otherwise the whole seconds left (rounded down) and the ring's fill, the share of the length passed.
struct HintCountdownState {
    bool over = false;
    int32_t secondsLeft = 0;
    float fill = 0;
};
HintCountdownState HintCountdown(double elapsedSeconds, double lengthSeconds);

class SolitaireHintLogic : public framework::UpdateSystem {
public:
    static constexpr double LockSeconds = 60.0;

    // The button: lights up the tiles and locks the button; nothing (no lock) when no tile shows an item
    // still to find.
    void ShowHint();
    void HideHint();
    bool IsLocked() const { return _lockStart.has_value(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    std::vector<Refs::SolitaireCellRefs*> ChooseCells() const;
    void DrawLock(const HintCountdownState& state, bool drawFill);

    framework::Inject<SolitaireFeature> _solitaire{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Time::TimeFeature> _time{this};
    // Local game-clock ticks of the press that locked the button.
    std::optional<int64_t> _lockStart;
    std::vector<framework::Connection> _connections;
    int _buttonListener = -1;
};

} // namespace Solitaire::Logic
