// The authored record of one tutorial step: its identity and type, the board it belongs to, what its hint
// points at and the conditions under which it starts and completes.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/tutorial/EnumTutorialStep.h"
#include "items/tutorial/EnumTutorialStepType.h"
#include "tutorial/TutorialConditions.h"

#include <string>
#include <vector>

namespace Tutorial::Settings {

struct TutorialStepSettings {
    Data::EnumTutorialStep step = Data::EnumTutorialStep::None;
    Data::EnumTutorialStepType type = Data::EnumTutorialStepType::None;
    Items::Data::EnumField field = Items::Data::EnumField::Main;
    // The step's name for analytics.
    std::string nameId;
    // Dialog steps: the dialog shown and waited for.
    std::string dialogId;
    // Use steps: the generator to tap; level 0 accepts any level.
    Items::Data::ItemTypeAndLevel itemToUse;
    // Match steps: the two identities the player merges (the dragged item first).
    std::vector<Items::Data::ItemTypeAndLevel> itemsToMatch;
    // Match steps: the target is drawn above the cover but only the source can be dragged.
    bool disableDestinationItemDragging = false;
    // Steps whose hint names a button: the text's key, which names the button of the step's board (the
    // bakery's Orders, the Christmas Tasks). Empty: the hint screen's own text, for the main board's buttons.
    std::string hintKey;
    TutorialStepStartConditionsSettings startConditions;
    TutorialStepCompleteConditionsSettings completeConditions;
    TutorialStepCompleteConditionsAtGameStart completeConditionsAtGameStart;

    template <class V> void Fields(V& v) {
        v("step", step);
        v("type", type);
        v("field", field);
        v("nameId", nameId);
        v("dialogId", dialogId);
        v("itemToUse", itemToUse);
        v("itemsToMatch", itemsToMatch);
        v("disableDestinationItemDragging", disableDestinationItemDragging);
        v("hintKey", hintKey);
        v("startConditions", startConditions);
        v("completeConditions", completeConditions);
        v("completeConditionsAtGameStart", completeConditionsAtGameStart);
    }
};

// How the engine treats every step of one type. A type without a record behaves as if every flag were false.
struct TutorialStepTypeSettings {
    Data::EnumTutorialStepType type = Data::EnumTutorialStepType::None;
    // May start while a screen hides the board.
    bool noNeedFieldVisible = false;
    // Interrupted by a restart: its completed predecessors of rolling-back types run again.
    bool rollbackOnGameRestart = false;
    // Interrupted by a restart: counts as complete.
    bool completeOnGameRestart = false;
    // Never started by the engine; its hint logic starts it.
    bool startViaCode = false;
    // Never completed by the engine's completion check.
    bool completeViaCode = false;
    // Starts only while the shown energy is at least 1.
    bool requireEnergy = false;
    // Does not start, and is cancelled, while the get-more-energy screen or the energy pop-up is up.
    bool cancelWhenGetMoreEnergyShown = false;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("noNeedFieldVisible", noNeedFieldVisible);
        v("rollbackOnGameRestart", rollbackOnGameRestart);
        v("completeOnGameRestart", completeOnGameRestart);
        v("startViaCode", startViaCode);
        v("completeViaCode", completeViaCode);
        v("requireEnergy", requireEnergy);
        v("cancelWhenGetMoreEnergyShown", cancelWhenGetMoreEnergyShown);
    }
};

} // namespace Tutorial::Settings
