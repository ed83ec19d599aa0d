#include "mini-games/solitaire/SolitaireBuilder.h"

#include "mini-games/solitaire/SolitaireConsoleLogic.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "mini-games/solitaire/SolitaireGenerateLogic.h"
#include "mini-games/solitaire/SolitaireLogic.h"
#include "mini-games/solitaire/SolitaireRewardsLogic.h"
#include "mini-games/solitaire/SolitaireSaveAndLoadLogic.h"
#include "mini-games/solitaire/SolitaireSettingsCheck.h"

#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Solitaire {

namespace {

using platform::GameObject;
using namespace ::Views::ScreenWidgets;
using ViewId = ::Views::Data::EnumView;

constexpr const char* SolitaireSettingsPath = "mini-games/solitaire.json";
constexpr float TileSize = 200;
constexpr float SideSize = 64;

// The game screen: a window with the count of items left, the board of tiles (each a button with its four
// side pictures) and a close button. Up to three rows of four tiles; the board shows as many as a field has.
void BuildScreen(platform::Scene& scene, SolitaireFeature& solitaire, Logic::SolitaireLogic& logic) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "SolitaireScreen", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::Solitaire;
    record->settings = ::Views::Data::ViewSettings{
        ViewId::Solitaire,
        41,
        {::Views::Data::EnumViewProperty::HidesField, ::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {900, 1000});
    AddImage(*window, "panel");
    auto* field = window->AddComponent<Refs::SolitaireFieldRefs>();
    GameObject* count = Centered(*window, "AmountLeft", {700, 80}, {0, -420});
    field->amountLeft = AddText(*count, 44, platform::Color{0.35f, 0.22f, 0.1f, 1.0f});
    GameObject* close = Centered(*window, "Close", {96, 96}, {380, -430});
    record->closeBtns.emplace_back(AddButton(*close, "close"));
    field->closeBtnCanvas = close->AddComponent<platform::ui::Canvas>();
    GameObject* board = Centered(*window, "Board", {4 * TileSize, 3 * TileSize}, {0, 40});
    for (int i = 0; i < 3 * SolitaireRowLength; ++i) {
        const int x = i % SolitaireRowLength;
        const int y = i / SolitaireRowLength;
        GameObject* tile = Centered(*board, "Tile" + std::to_string(i), {TileSize - 8, TileSize - 8},
                                    {(x - 1.5f) * TileSize, (y - 1.0f) * TileSize});
        Common::MyButton* button = AddButton(*tile, "cell");
        auto* refs = tile->AddComponent<Refs::SolitaireCellRefs>();
        refs->index = i;
        refs->position = {x, y};
        refs->canvas = tile->AddComponent<platform::ui::Canvas>();
        const platform::Vector2 offsets[4] = {{0, -62}, {62, 0}, {0, 62}, {-62, 0}};
        for (int side = 0; side < 4; ++side)
            refs->cellsRefs.emplace_back(
                AddImage(*Centered(*tile, "Side" + std::to_string(side), {SideSize, SideSize}, offsets[side]), ""));
        button->onClick.AddListener([&logic, i] { logic.Tap(static_cast<size_t>(i)); });
        field->cells.emplace_back(refs);
    }
    solitaire.field = field;
}

} // namespace

void BuildSolitaire(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("Solitaire");
    auto* solitaire = root->AddComponent<SolitaireFeature>();
    solitaire->settings =
        platform::json::ReadPackagedSettings<SolitaireSettings>(scene.GetEngine().Packaged(), SolitaireSettingsPath);
    if (std::string problem = CheckSolitaireSettings(solitaire->settings); !problem.empty()) {
        platform::Log::Error(std::string("Solitaire: the settings \"") + SolitaireSettingsPath + "\" are refused (" +
                             problem + "); the mini-game is off");
        solitaire->isPlayable = false;
    }
    root->AddComponent<Logic::SolitaireGenerateLogic>();
    root->AddComponent<Logic::SolitaireLogic>();
    root->AddComponent<Logic::SolitaireRewardsLogic>();
    root->AddComponent<Logic::SolitaireSaveAndLoadLogic>();
    root->AddComponent<Logic::SolitaireConsoleLogic>();
}

void BuildSolitaireScreen(platform::Scene& scene) {
    platform::GameObject* root = scene.Find("Solitaire");
    auto* solitaire = root ? root->GetComponent<SolitaireFeature>() : nullptr;
    auto* logic = root ? root->GetComponent<Logic::SolitaireLogic>() : nullptr;
    if (!solitaire || !logic) {
        platform::Log::Error("Solitaire: the mini-game is missing from the scene; its screen is left out");
        return;
    }
    BuildScreen(scene, *solitaire, *logic);
}

} // namespace Solitaire
