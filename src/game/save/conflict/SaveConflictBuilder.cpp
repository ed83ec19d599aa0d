/*
 * Lays out the conflict screen and its confirmation and hands both to the save facade, through
 * which SaveConflictLogic reaches them. Screen makes the frame the two have in common, and the
 * builders fill it with widgets and return a refs component pointing at them. Whatever depends on
 * the saves is left for the logic to fill in. The logic is added last, because its OnAwake
 * connects the buttons it finds through the facade.
 */
#include "game/save/conflict/SaveConflictBuilder.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "game/save/conflict/SaveConflictLogic.h"
#include "game/save/conflict/SaveConflictResolveViewRefs.h"
#include "game/save/conflict/SaveDataConflictViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewSoundsComponent.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SaveAndLoadData {

using namespace ::Views::ScreenWidgets;
using ::Views::Data::EnumView;
using ::Views::Data::EnumViewProperty;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// Above every other pop-up: nothing else may be answered while the save is in question.
constexpr float ConflictPriority = 90;

::Views::ViewRefs& Screen(platform::GameObject& parent, const char* name, EnumView type) {
    platform::GameObject* object = Stretched(parent, name, false);
    auto* record = object->AddComponent<::Views::ViewRefs>();
    record->type = type;
    record->settings = ::Views::Data::ViewSettings{type, ConflictPriority, {EnumViewProperty::HidesField}};
    record->views.emplace_back(AddFadingPanel(*object));
    object->AddComponent<Audio::ViewSoundsComponent>();
    AddImage(*Stretched(*object, "Shade"), "shade");
    return *record;
}

platform::ui::Text* Label(platform::GameObject& parent, const char* name, platform::Vector2 size,
                          platform::Vector2 offset, float fontSize) {
    return AddText(*Centered(parent, name, size, offset), fontSize, Ink);
}

// Offsets count from the box's centre and grow downwards: the side's picture is at -330, the
// button at 360. With x at -240 and 240, two boxes 420 wide leave 60 between them.
Views::SaveConflictBoxRefs* BuildBox(platform::GameObject& window, const char* name, float x) {
    platform::GameObject* object = Centered(window, name, {420, 900}, {x, 40});
    AddImage(*object, "panel_small");
    auto* box = object->AddComponent<Views::SaveConflictBoxRefs>();
    box->saveTypeDisplay = AddImage(*Centered(*object, "Side", {160, 160}, {0, -330}), "");
    box->saveLevel = Label(*object, "Level", {380, 70}, {0, -200}, 46);
    box->saveTime = Label(*object, "Time", {380, 70}, {0, -120}, 38);
    // FillBox writes the values by index, so the row order here must match its items array:
    // experience, coins, emeralds.
    for (int i = 0; i < 3; ++i) {
        // Gives -20, 90 and 200. Rows 100 high thus stand 10 apart, and the last ends at 250,
        // above the button's top edge at 300.
        const float y = -20 + 110.0f * i;
        platform::GameObject* row = Centered(*object,
                                             i == 0   ? "Experience"
                                             : i == 1 ? "Coins"
                                                      : "Emeralds",
                                             {380, 100}, {0, y});
        auto* item = row->AddComponent<Views::SaveCompareItemRefs>();
        item->itemDisplay = AddImage(*Centered(*row, "Icon", {80, 80}, {-130, 0}), "");
        item->itemLabel = Label(*row, "Label", {90, 80}, {-40, 0}, 34);
        item->itemAmountLabel = Label(*row, "Amount", {180, 80}, {90, 0}, 40);
        box->compareItems.emplace_back(item);
    }
    platform::GameObject* select = Centered(*object, "Select", {360, 120}, {0, 360});
    box->selectSaveButton = AddButton(*select, "button", 40);
    // Carries no localization key, since the wording differs by side and FillBox sets it.
    box->saveSelectButtonLabel = Caption(*select);
    return box;
}

Views::SaveDataConflictViewRefs* BuildConflictScreen(platform::GameObject& canvas) {
    ::Views::ViewRefs& record = Screen(canvas, "SaveConflict", EnumView::SaveConflict);
    platform::GameObject* window = Centered(record.GetGameObject(), "Window", {1000, 1200});
    AddImage(*window, "panel");
    auto* refs = record.GetGameObject().AddComponent<Views::SaveDataConflictViewRefs>();
    refs->view = &record;
    // Position decides the meaning: the logic treats index 0 as the device and index 1 as the
    // cloud. Swapping these two lines would make each button pick the other save.
    refs->conflictBoxes.emplace_back(BuildBox(*window, "DeviceBox", -240));
    refs->conflictBoxes.emplace_back(BuildBox(*window, "CloudBox", 240));
    return refs;
}

Views::SaveConflictResolveViewRefs* BuildConfirmScreen(platform::GameObject& canvas) {
    ::Views::ViewRefs& record = Screen(canvas, "SaveConflictConfirm", EnumView::SaveConflictConfirm);
    platform::GameObject* window = Centered(record.GetGameObject(), "Window", {860, 560});
    AddImage(*window, "panel");
    auto* refs = record.GetGameObject().AddComponent<Views::SaveConflictResolveViewRefs>();
    // SaveConflictLogic shows and hides the confirmation by setting isActive on this view, while
    // the conflict screen goes through the view manager.
    refs->view = &record;
    // SelectSave writes the text, naming the side that was picked.
    refs->caution = Label(*window, "Caution", {760, 280}, {0, -80}, 44);
    platform::GameObject* accept = Centered(*window, "Accept", {340, 120}, {-190, 170});
    refs->acceptButton = AddButton(*accept, "button", 44);
    // This caption is the same for either save, so a fixed key is enough and the logic need not
    // touch it.
    Caption(*accept)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "accept";
    platform::GameObject* cancel = Centered(*window, "Cancel", {340, 120}, {190, 170});
    refs->cancelButton = AddButton(*cancel, "button_blue", 44);
    Caption(*cancel)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "cancel";
    return refs;
}

} // namespace

// Needs the object made by BuildSaveObjects. Without it an error is logged and nothing is built,
// so no screen is left without its logic.
void BuildSaveConflict(platform::Scene& scene) {
    platform::GameObject* save = scene.Find("SaveAndLoadData");
    auto* facade = save ? save->GetComponent<SaveAndLoadDataFeature>() : nullptr;
    if (!facade) {
        platform::Log::Error("The save conflict needs the save objects; build them first");
        return;
    }
    platform::GameObject& canvas = ::Views::PopupsCanvas(scene);
    facade->saveConflictView = BuildConflictScreen(canvas);
    facade->saveConflictResolveView = BuildConfirmScreen(canvas);
    save->AddComponent<Logic::SaveConflictLogic>();
}

} // namespace SaveAndLoadData
