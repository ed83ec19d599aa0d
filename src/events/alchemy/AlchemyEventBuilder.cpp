/*
 * Adds the event's logic to the existing "Alchemy" object, reads its settings and builds the
 * button that opens the blueprint. The root must be in the scene before BuildAlchemyEvent runs.
 * Without a board the logic is still added, but has no door.
 */
#include "events/alchemy/AlchemyEventBuilder.h"

#include "events/alchemy/AlchemyEventLogic.h"

#include "platform/ui/Image.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/ui/Text.h"

namespace Alchemy::Events {

namespace {

constexpr const char* EventSettingsPath = "events/AlchemyEventSettings.json";

} // namespace

void BuildAlchemyEvent(platform::Scene& scene) {
    using namespace ::Views::ScreenWidgets;
    platform::GameObject* root = scene.Find("Alchemy");
    if (!root) {
        platform::Log::Error("Alchemy: the event is missing from the scene; its run is left out");
        return;
    }
    auto* logic = root->AddComponent<AlchemyEventLogic>();
    logic->settings =
        platform::json::ReadPackagedSettings<AlchemyEventSettings>(scene.GetEngine().Packaged(), EventSettingsPath);
    // The door: a flask under the top bar's left end, over the board's top edge, shown while the event runs.
    if (platform::GameObject* board = scene.Find("Board")) {
        platform::GameObject* button = Centered(*board, "AlchemyButton", {104, 104}, {-466, -712});
        // Starts hidden; the logic's OnUpdate shows it while the event is active.
        button->SetActive(false);
        Common::MyButton* open = AddButton(*button, "button_blue");
        // The icon takes no raycasts, so a tap on it reaches the button beneath.
        AddImage(*Centered(*button, "Icon", {80, 80}), "alchemy_flask")->raycastTarget = false;
        // The listener holds a plain pointer, so the logic has to live as long as the button.
        open->onClick.AddListener([logic] { logic->OpenBlueprint(); });
        logic->door = button;
    }
}

} // namespace Alchemy::Events
