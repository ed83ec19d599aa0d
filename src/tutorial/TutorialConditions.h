// The conditions a tutorial step starts and completes on, and their three groups. Every condition and
// every group is a switch: one that is not enabled is not checked. What each condition means is decided by
// the step engine (StartAndCompleteTutorialStepLogic).
#pragma once

#include "common/ToggleSettings.h"
#include "items/data/EnumGameEventType.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/tutorial/EnumTutorialStep.h"
#include "views/EnumView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tutorial::Settings {

// Names a tutorial step, None until a visitor writes one. Its Fields shows the pattern the other
// structs here repeat: V is a callable taking a name and a member by non-const reference, so the
// same function can serve for reading and for writing. The base call is needed because this Fields
// hides the inherited one; without it a visitor would miss the fields the switch itself lists.
struct ConditionCompleteStep : Common::ToggleSettings {
    Data::EnumTutorialStep step = Data::EnumTutorialStep::None;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("step", step);
    }
};

// The dialog is held by id only, and nothing here checks that such a dialog exists.
struct ConditionCompleteDialog : Common::ToggleSettings {
    std::string dialogId;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("dialogId", dialogId);
    }
};

struct ConditionCompleteQuest : Common::ToggleSettings {
    std::string questId;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("questId", questId);
    }
};

// The count belongs to the one event type beside it, so the two values have to be set together. A
// visitor that writes neither leaves them at None and 0.
struct ConditionCompleteTasksCountAtEvent : Common::ToggleSettings {
    GameEvents::Data::EnumGameEventType eventType = GameEvents::Data::EnumGameEventType::None;
    int32_t count = 0;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("eventType", eventType);
        v("count", count);
    }
};

// Whole seconds only, unlike the float in ConditionSecondsPassedFromStepStart: 1.5 can be held
// there but not here.
struct ConditionSecondsFromLastAction : Common::ToggleSettings {
    int32_t seconds = 0;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("seconds", seconds);
    }
};

struct ConditionViewActive : Common::ToggleSettings {
    Views::Data::EnumView view = Views::Data::EnumView::None;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("view", view);
    }
};

// The board holds one distinct item per listed identity, the k-th in accessStates[k] when that is given.
struct ConditionItems : Common::ToggleSettings {
    // Repeating an identity asks for that many separate items: the same type and level listed
    // twice needs two of them on the board.
    std::vector<Items::Data::ItemTypeAndLevel> items;
    // Matched to items by index, so inserting or reordering an entry in one list means doing the
    // same in the other. With three items and one state, only items[0] has its access restricted.
    std::vector<Items::Data::EnumItemAccessState> accessStates;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("items", items);
        v("accessStates", accessStates);
    }
};

// Level 0 and access None mean any.
struct ConditionNewItemSpawned : Common::ToggleSettings {
    Items::Data::ItemTypeAndLevel item;
    Items::Data::EnumItemAccessState access = Items::Data::EnumItemAccessState::None;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("item", item);
        v("access", access);
    }
};

struct ConditionDropFromChest : Common::ToggleSettings {
    Items::Data::ItemTypeAndLevel item;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("item", item);
    }
};

struct ConditionSecondsPassedFromStepStart : Common::ToggleSettings {
    float secondsPassed = 0.0f;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("secondsPassed", secondsPassed);
    }
};

// Conditions without fields of their own: custom code, via code, complete if not current, any action.
using ConditionCustomCode = Common::ToggleSettings;
using ConditionViaCode = Common::ToggleSettings;
using ConditionCompleteIfNotCurrent = Common::ToggleSettings;
using ConditionAnyAction = Common::ToggleSettings;

// A group is a switch that holds switches, so a condition counts only when both it and its group
// are enabled. Fields hands each condition over whole; a visitor that needs the values inside has
// to call that condition's own Fields.
struct TutorialStepStartConditionsSettings : Common::ToggleSettings {
    // This type is only an alias of ToggleSettings, so a visitor cannot tell it from the other
    // field-less conditions by type, only by the name passed with it.
    ConditionCustomCode customCode;
    ConditionItems items;
    ConditionCompleteStep completeStep;
    ConditionCompleteDialog completeDialog;
    ConditionCompleteQuest completeQuest;
    ConditionCompleteTasksCountAtEvent completeTasksCountAtEvent;
    ConditionSecondsFromLastAction secondsFromLastAction;
    ConditionViewActive viewActive;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("customCode", customCode);
        v("items", items);
        v("completeStep", completeStep);
        v("completeDialog", completeDialog);
        v("completeQuest", completeQuest);
        v("completeTasksCountAtEvent", completeTasksCountAtEvent);
        v("secondsFromLastAction", secondsFromLastAction);
        v("viewActive", viewActive);
    }
};

// Follows the same nesting as the start group and reuses ConditionItems under the same name, so a
// change to that struct affects both starting and completing a step.
struct TutorialStepCompleteConditionsSettings : Common::ToggleSettings {
    ConditionViaCode viaCode;
    ConditionCompleteIfNotCurrent completeIfNotCurrent;
    ConditionNewItemSpawned newItemSpawned;
    ConditionDropFromChest dropFromChest;
    ConditionItems items;
    ConditionAnyAction anyAction;
    ConditionSecondsPassedFromStepStart secondsPassedFromStepStart;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("viaCode", viaCode);
        v("completeIfNotCurrent", completeIfNotCurrent);
        v("newItemSpawned", newItemSpawned);
        v("dropFromChest", dropFromChest);
        v("items", items);
        v("anyAction", anyAction);
        v("secondsPassedFromStepStart", secondsPassedFromStepStart);
    }
};

// A separate group with its own switch, so enabling or disabling it leaves the ordinary complete
// conditions as they are.
struct TutorialStepCompleteConditionsAtGameStart : Common::ToggleSettings {
    ConditionCompleteDialog completeDialog;
    template <class V> void Fields(V& v) {
        ToggleSettings::Fields(v);
        v("completeDialog", completeDialog);
    }
};

} // namespace Tutorial::Settings
