/*
 * Builds the mini-game in two steps that share one scene object named Solitaire. BuildSolitaire
 * creates that object, puts the facade with its settings on it and adds the logic components.
 * BuildSolitaireScreen later finds it by name, builds the game screen and the rewards window on
 * the pop-ups canvas, and stores their references in the facade, where the logic can reach them.
 * Run in the other order, the second step logs an error and builds nothing.
 */
#include "mini-games/solitaire/SolitaireBuilder.h"

#include "mini-games/solitaire/SolitaireConsoleLogic.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "mini-games/solitaire/SolitaireGenerateLogic.h"
#include "mini-games/solitaire/SolitaireHintLogic.h"
#include "mini-games/solitaire/SolitaireLogic.h"
#include "mini-games/solitaire/SolitaireRewardsLogic.h"
#include "mini-games/solitaire/SolitaireSaveAndLoadLogic.h"
#include "mini-games/solitaire/SolitaireSettingsCheck.h"
#include "mini-games/solitaire/SolitaireSoundLogic.h"

#include "core/localization/LocalizedText.h"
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
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Solitaire {

namespace {

using platform::GameObject;
using namespace ::Views::ScreenWidgets;
using ViewId = ::Views::Data::EnumView;

constexpr const char* SolitaireSettingsPath = "mini-games/solitaire.json";
// Distance between tile centres. Four columns and three rows give a board of 800 by 600, which
// fits the 900 by 1000 window; a tile itself is 192 wide, so neighbours stay 8 apart.
constexpr float TileSize = 200;
constexpr float SideSize = 64;

// The game screen: a window with the count of items left, the board of tiles (each a button with its four
// side pictures over its hint glow), a close button, and under the board the hint button (a ring that fills
// while it is locked, with the seconds left) and the chest the found items fly to. Up to three rows of four
// tiles; the board shows as many as a field has.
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
        // Positions count from the board's centre with y growing downwards, so 1.5 and 1.0 are the
        // middles of columns 0 to 3 and rows 0 to 2. Tile 0 lands at (-300, -200) and tile 6,
        // column 2 of row 1, at (100, 0).
        const platform::Vector2 at{(x - 1.5f) * TileSize, (y - 1.0f) * TileSize};
        // The glow is made before its tile, so the tile covers its middle and a rim of 24 shows
        // around it.
        GameObject* glow = Centered(*board, "Glow" + std::to_string(i), {TileSize + 40, TileSize + 40}, at);
        // A glow is 240 wide and reaches 16 into the tiles beside it; as a raycast target, it
        // could catch taps meant for a neighbour made earlier.
        AddImage(*glow, "item_glow", {1.0f, 0.85f, 0.2f, 1})->raycastTarget = false;
        glow->SetActive(false);
        GameObject* tile = Centered(*board, "Tile" + std::to_string(i), {TileSize - 8, TileSize - 8}, at);
        Common::MyButton* button = AddButton(*tile, "cell");
        auto* refs = tile->AddComponent<Refs::SolitaireCellRefs>();
        refs->glowHintObj = glow;
        refs->index = i;
        refs->position = {x, y};
        refs->canvas = tile->AddComponent<platform::ui::Canvas>();
        const platform::Vector2 offsets[4] = {{0, -62}, {62, 0}, {0, 62}, {-62, 0}};
        // The order of the offsets sets the side index, so it has to stay top, right, bottom, left
        // to agree with the four ids of a tile. A picture of 64 placed 62 from the centre ends at
        // 94, just inside the tile's half width of 96.
        for (int side = 0; side < 4; ++side)
            refs->cellsRefs.emplace_back(
                AddImage(*Centered(*tile, "Side" + std::to_string(side), {SideSize, SideSize}, offsets[side]), ""));
        // The index is copied but the logic is held by reference, so the SolitaireLogic component
        // has to outlive the button.
        button->onClick.AddListener([&logic, i] { logic.Tap(static_cast<size_t>(i)); });
        // Appending in loop order keeps a tile's place in cells equal to its index.
        field->cells.emplace_back(refs);
    }

    GameObject* hint = Centered(*window, "Hint", {150, 150}, {-300, 410});
    auto* hintRefs = hint->AddComponent<Refs::SolitaireHintBtnRefs>();
    AddImage(*hint, "cell", {0.8f, 0.78f, 0.74f, 1})->raycastTarget = false;
    platform::ui::Image* ring = AddImage(*Stretched(*hint, "Ring"), "item_glow", {1.0f, 0.85f, 0.3f, 1});
    ring->raycastTarget = false;
    // The fill method takes effect on an image of the Filled type, so the two are set together.
    ring->type = platform::ui::ImageType::Filled;
    ring->fillMethod = platform::ui::FillMethod::Radial360;
    hintRefs->fillImage = ring;
    hintRefs->btn = AddButton(*Centered(*hint, "Button", {110, 110}), "hint");
    // The text lies over the middle of the button and is no raycast target, so a tap on the digits
    // still reaches the button.
    GameObject* left = Centered(*hint, "TimeLeft", {110, 60}, {0, 0});
    hintRefs->timeLeftText = AddText(*left, 44, platform::Color::White());
    hintRefs->timeLeftText->raycastTarget = false;
    left->SetActive(false);
    field->hintBtn = hintRefs;

    GameObject* chest = Centered(*window, "Chest", {130, 130}, {300, 410});
    AddImage(*chest, "chest")->raycastTarget = false;
    field->chestHandle = chest;
    // Starts inactive, so the chest shows no item of its own; the icon serves as the template for
    // the flights.
    GameObject* icon = Centered(*chest, "TransitionIcon", {SideSize, SideSize});
    solitaire.transitionIcon = AddImage(*icon, "");
    solitaire.transitionIcon->raycastTarget = false;
    icon->SetActive(false);
    solitaire.field = field;
}

// The rewards window of a finished game: what was found, in a grid, and the button that takes it.
void BuildRewardsWindow(platform::Scene& scene, SolitaireFeature& solitaire) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "SolitaireRewards", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::SolitaireRewards;
    record->settings = ::Views::Data::ViewSettings{ViewId::SolitaireRewards, 42, {}};
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    // Room for every pair a game can find (each of its tiles' sides in a pair: 24 at most), five in a row.
    GameObject* window = Centered(*screen, "Window", {900, 1060});
    AddImage(*window, "panel");
    platform::ui::Text* title =
        AddText(*Centered(*window, "Title", {700, 90}, {0, -440}), 56, platform::Color{0.35f, 0.22f, 0.1f, 1.0f});
    title->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "solitaire_rewards_title";
    auto* refs = window->AddComponent<Refs::SolitaireRewardsRefs>();
    GameObject* cells = Centered(*window, "Cells", {780, 700}, {0, -20});
    auto* grid = cells->AddComponent<platform::ui::GridLayoutGroup>();
    // Five columns of 130 with four gaps of 16 take 714 of the 780 available. The largest haul of
    // 24 fills four rows and puts four cells in a fifth.
    grid->cellSize = {130, 130};
    grid->spacing = {16, 16};
    grid->childAlignment = platform::ui::TextAnchor::UpperCenter;
    grid->constraint = platform::ui::GridConstraint::FixedColumnCount;
    grid->constraintCount = 5;
    refs->layoutGroup = grid;
    GameObject* take = Centered(*window, "Take", {320, 110}, {0, 420});
    refs->getRewardsButton = AddButton(*take, "button", 44);
    // Caption can give null, and the button then gets no localized text.
    if (platform::ui::Text* caption = Caption(*take))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "solitaire_rewards_take";
    solitaire.rewardRefs = refs;
}

} // namespace

void BuildSolitaire(platform::Scene& scene) {
    // BuildSolitaireScreen looks the object up by this exact name, so the two have to change
    // together.
    platform::GameObject* root = scene.CreateRoot("Solitaire");
    auto* solitaire = root->AddComponent<SolitaireFeature>();
    solitaire->settings =
        platform::json::ReadPackagedSettings<SolitaireSettings>(scene.GetEngine().Packaged(), SolitaireSettingsPath);
    // Refused settings do not stop the build: the components are still added, so a lookup of them
    // succeeds, while StartGame turns back because isPlayable is false.
    if (std::string problem = CheckSolitaireSettings(solitaire->settings); !problem.empty()) {
        platform::Log::Error(std::string("Solitaire: the settings \"") + SolitaireSettingsPath + "\" are refused (" +
                             problem + "); the mini-game is off");
        solitaire->isPlayable = false;
    }
    // The facade is already on the object here. SolitaireGenerateLogic, for one, subscribes to its
    // events on waking and skips that if it finds no facade.
    root->AddComponent<Logic::SolitaireGenerateLogic>();
    root->AddComponent<Logic::SolitaireLogic>();
    root->AddComponent<Logic::SolitaireRewardsLogic>();
    root->AddComponent<Logic::SolitaireSaveAndLoadLogic>();
    root->AddComponent<Logic::SolitaireConsoleLogic>();
    root->AddComponent<Logic::SolitaireHintLogic>();
    root->AddComponent<Logic::SolitaireSoundLogic>();
}

void BuildSolitaireScreen(platform::Scene& scene) {
    platform::GameObject* root = scene.Find("Solitaire");
    // A missing root leaves both pointers null, so the one test below covers a missing object as
    // well as a missing component. The logic is required because the tile buttons call its Tap.
    auto* solitaire = root ? root->GetComponent<SolitaireFeature>() : nullptr;
    auto* logic = root ? root->GetComponent<Logic::SolitaireLogic>() : nullptr;
    if (!solitaire || !logic) {
        platform::Log::Error("Solitaire: the mini-game is missing from the scene; its screen is left out");
        return;
    }
    BuildScreen(scene, *solitaire, *logic);
    BuildRewardsWindow(scene, *solitaire);
}

} // namespace Solitaire
