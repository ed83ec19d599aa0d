/*
 * Gives each board cell one hidden timer, a panel with a stretched text, and stores both in the
 * cell's refs for later showing and filling.
 */
#include "items/power-ups/PowerUpsBuilder.h"

#include "items/BoardBuilder.h"

#include "items/refs/CellRefs.h"
#include "views/ScreenWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Items::PowerUps {

using namespace Views::ScreenWidgets;

void BuildBoosterTimers(platform::Scene& scene) {
    for (Refs::CellRefs* cell : BoardCells(scene)) {
        platform::GameObject* timer = Centered(cell->GetGameObject(), "BoosterTime", {150, 34}, {0, 56});
        timer->SetActive(false);
        // Neither the panel nor its text takes raycasts, so the timer does not intercept taps.
        AddImage(*timer, "panel")->raycastTarget = false;
        platform::ui::Text* text = AddText(*Stretched(*timer, "Text"), 24, {0.24f, 0.18f, 0.12f, 1});
        text->raycastTarget = false;
        cell->boosterTimeObj = timer;
        cell->boosterTimeText = text;
    }
}

} // namespace Items::PowerUps
