// A timer that only the selected cell shows (a gnome's boost left, an infinite-energy item's hour): the cell it
// is shown on is remembered, so a frame touches that cell and the selected one instead of every cell of every
// board. The timers are built hidden, and only the logic that owns one shows or hides it.
#pragma once

#include "items/refs/CellRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Items::Logic {

class SelectedCellTimer {
public:
    using Member = platform::Ref<platform::GameObject> Refs::CellRefs::*;

    explicit SelectedCellTimer(Member timer) : _timer(timer) {}

    // Shows the timer on `cell` (nullptr: on no cell) and hides it on the cell that showed it before.
    void ShowOn(Refs::CellRefs* cell) {
        Refs::CellRefs* before = _shownOn.Get();
        if (before != cell) {
            if (before)
                Set(*before, false);
            _shownOn = cell;
        }
        if (cell)
            Set(*cell, true);
    }

private:
    void Set(Refs::CellRefs& cell, bool active) const {
        platform::GameObject* timer = (cell.*_timer).Get();
        if (timer && timer->ActiveSelf() != active)
            timer->SetActive(active);
    }

    Member _timer;
    platform::Ref<Refs::CellRefs> _shownOn;
};

} // namespace Items::Logic
