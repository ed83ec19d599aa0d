// The gnome spends its stored boost time on a waiting item. Once a frame: a gnome that has no boost yet
// gets its level's (gnomeCooldownBoosters, in minutes); a new failed drop of a gnome with boost left onto
// a cooling or cooking item gives that item as much of the boost as it still waits (its clocks move back,
// the gnome stays where it was dropped and disappears once its boost is used up); the boost bars of the
// items whose boost changed are redrawn; and the selected gnome's cell shows the boost left as a timer.
#pragma once

#include "core/audio/AudioFeature.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/SelectedCellTimer.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <string>

namespace Items::Logic {

class GnomesLogic : public framework::UpdateSystem {
public:
    // Ticks in a minute.
    static constexpr int64_t TicksPerMinute = 600'000'000;

    // The boost left as the gnome's timer shows it: "hh:mm:ss" from one hour on, else "mm:ss".
    static std::string TimerText(float minutesLeft);

protected:
    void OnUpdate() override;

private:
    void GiveInitialBoosts();
    void UseOnNewDrop();
    void DrawBoostBars();
    void DrawSelectedGnomeTimer();
    void PlaySound(Audio::Data::EnumSound sound);

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    ItemsFeature::MatchResultPtr _lastMatchResult;
    SelectedCellTimer _timer{&Refs::CellRefs::timerObj};
};

} // namespace Items::Logic
