/*
 * Creates the level-up window's objects in code and collects the parts that change in reference
 * components. PlayerLevelUpViewLogic later fills those parts through the view, so the slot order
 * and counts set here are what it relies on. Slots, hints and closing buttons start hidden, and
 * the logic turns on what the shown level needs. The finished view is handed to the experience
 * feature, whose object also receives the logic component.
 */
#include "resources/experience/PlayerLevelUpViewBuilder.h"

#include "resources/experience/ExperienceFeature.h"
#include "resources/experience/PlayerLevelUpViewLogic.h"
#include "resources/experience/PlayerLevelUpViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Text.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewSoundsComponent.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include <initializer_list>
#include <string>

namespace Experience {

using namespace Views::ScreenWidgets;
using platform::GameObject;
using Views::Data::EnumView;
using Views::Data::EnumViewProperty;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color Light{1, 1, 1, 1};
// Serves both as the bar's width and as the upper end of the fill range, so a full bar covers its
// frame exactly.
constexpr float BarWidth = 700.0f;

// Both closing buttons are placed on the same spot and start hidden; RefreshView shows exactly one
// of them. The label gets a localization key, not a fixed text.
Common::MyButton* ClosingButton(GameObject& panel, const std::string& name, const std::string& key) {
    GameObject* object = Centered(panel, name, {380, 120}, {0, 640});
    Common::MyButton* button = AddButton(*object, "button", 44);
    if (platform::ui::Text* label = Caption(*object)) {
        label->color = Light;
        label->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    }
    object->SetActive(false);
    return button;
}

// A hint row: its small equation of pictures at the left ("+" and "=" are drawn as signs), the text beside.
GameObject* HintRow(GameObject& panel, const std::string& name, float y, std::initializer_list<const char*> parts,
                    const std::string& key) {
    constexpr float RowWidth = 820.0f, Step = 52.0f;
    GameObject* row = Centered(panel, name, {RowWidth, 72}, {0, y});
    // x is the centre of the current part. The first one lies half a step inside the row's left
    // edge: -410 + 26 = -384.
    float x = -RowWidth / 2 + Step / 2;
    int index = 0;
    // Each part becomes a std::string so that the comparison with "+" and "=" looks at the
    // characters; between two const char* it would compare addresses.
    for (const std::string part : parts) {
        const std::string partName = "Part" + std::to_string(index++);
        if (part == "+" || part == "=")
            AddText(*Centered(*row, partName, {Step, 56}, {x, 0}), 36, Ink)->text = part;
        else
            AddImage(*Centered(*row, partName, {48, 48}, {x, 0}), part);
        x += Step;
    }
    // After the loop x is one step beyond the last part's centre, so half a step back is that
    // part's right edge, plus a gap of 10. Three parts leave x at -228, so the text starts at -244
    // and is 654 wide; five parts start it at -140 with 550.
    const float left = x - Step / 2 + 10;
    const float width = RowWidth / 2 - left;
    // Room for two lines beside the pictures.
    platform::ui::Text* text = AddText(*Centered(*row, "Text", {width, 72}, {left + width / 2, 0}), 28, Ink);
    text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    // DrawKombucha decides when the hint appears.
    row->SetActive(false);
    return row;
}

// The top bar's level badge opens the window, to see the progress and what the next level brings; a clear
// catcher over the whole badge takes the tap.
void BindLevelBadge(platform::Scene& scene, Views::ViewRefs& record) {
    GameObject* badge = scene.Find("Board/TopBar/Level");
    // A scene without the badge merely lacks this way of opening; the logic can still queue the
    // window.
    if (!badge)
        return;
    GameObject* catcher = Stretched(*badge, "OpenLevelUp");
    AddImage(*catcher, "white", platform::Color::Clear());
    record.openBtns.emplace_back(catcher->AddComponent<platform::ui::Button>());
}

} // namespace

void BuildPlayerLevelUpView(platform::Scene& scene) {
    GameObject* root = scene.Find("Experience");
    ExperienceFeature* experience = root ? root->GetComponent<ExperienceFeature>() : nullptr;
    // Checked before anything is created, so a scene without the feature is not left with a
    // half-built window.
    if (!experience) {
        platform::Log::Error("The scene has no experience; the level-up window is not built");
        return;
    }
    GameObject* window = Stretched(Views::PopupsCanvas(scene), "LevelUpWindow", false);
    auto* record = window->AddComponent<Views::ViewRefs>();
    record->type = EnumView::LevelUp;
    record->settings = Views::Data::ViewSettings{
        EnumView::LevelUp,
        30,
        {EnumViewProperty::HidesField, EnumViewProperty::NeedFieldVisible, EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*window));
    window->AddComponent<Audio::ViewSoundsComponent>();
    AddImage(*Stretched(*window, "Shade"), "shade");
    GameObject* panel = Centered(*window, "Panel", {900, 1500});
    AddImage(*panel, "panel");
    auto* view = window->AddComponent<Refs::PlayerLevelUpViewRefs>();
    view->view = record;

    GameObject* badge = Centered(*panel, "Level", {200, 200}, {0, -610});
    AddImage(*badge, "star");
    view->playerLevelText = AddText(*Centered(*badge, "Number", {160, 90}), 64, Ink);
    view->getOnLevelUpText = AddText(*Centered(*panel, "Next", {820, 70}, {0, -460}), 44, Ink);

    GameObject* bar = Centered(*panel, "Progress", {BarWidth, 56}, {0, -370});
    AddImage(*bar, "bar");
    GameObject* fill = bar->CreateChild("Fill");
    platform::Transform& t = fill->GetTransform();
    // Anchors and pivot share one corner, so size is absolute and the bar grows in one direction
    // from its left end. RefreshView changes only size.x; with a centred pivot the fill would
    // spread both ways.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = {0, 56};
    AddImage(*fill, "bar_fill");
    view->expFillImage = fill;
    // The fill's width at no progress and at full progress. RefreshView interpolates between the
    // two, so half the experience gives 350.
    view->expFillImageWidthRange[0] = 0;
    view->expFillImageWidthRange[1] = BarWidth;
    view->playerExpText = AddText(*Centered(*bar, "Amount", {BarWidth, 56}), 36, Light);

    // Three slots at x -260, 0 and 260, each 240 wide, which leaves gaps of 20. A level that pays
    // more items has the rest left undrawn, and RefreshView logs it.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Centered(*panel, "Reward" + std::to_string(i), {240, 260}, {-260.0f + 260.0f * i, -180});
        auto* refs = slot->AddComponent<Refs::ItemAtPlayerLevelUpViewRefs>();
        AddImage(*slot, "cell");
        refs->spriteImage = AddImage(*Centered(*slot, "Picture", {150, 150}, {0, -30}), "white");
        refs->nameText = AddText(*Centered(*slot, "Name", {240, 60}, {0, 95}), 28, Ink);
        refs->spawnZone = slot;
        slot->SetActive(false);
        view->rewardItems.emplace_back(refs);
    }
    GameObject* bonus = Centered(*panel, "ExperienceBonus", {300, 110}, {0, 10});
    view->expRewardText = AddText(*bonus, 40, Ink);
    view->expRewardObj = bonus;
    view->collectablesSpawnZone = bonus;
    // Two rows, at y 90 and 140. RefreshView fills them in story order, so a third visitor is not
    // drawn.
    for (int i = 0; i < 2; ++i) {
        GameObject* slot = Centered(*panel, "Visitor" + std::to_string(i), {820, 56}, {0, 90.0f + 50.0f * i});
        auto* refs = slot->AddComponent<Refs::CharacterAtPlayerLevelUpViewRefs>();
        refs->text = AddText(*slot, 34, Ink);
        // The visitor's portrait at the row's left, clear of the centred line of text.
        refs->spriteImage = AddImage(*Centered(*slot, "Picture", {52, 52}, {-200, 0}), "white");
        slot->SetActive(false);
        view->characters.emplace_back(refs);
    }
    // The new item of the next level beside the generator that gives it.
    GameObject* newItem = Centered(*panel, "NewItem", {820, 170}, {0, 250});
    auto* newItemRefs = newItem->AddComponent<Refs::NewItemViewRefs>();
    // DrawNewItems relies on this order: slot 0 at the left is the generator, slot 1 is the new
    // item. Both get an energy mark, and the logic leaves it on at the generator alone.
    for (int i = 0; i < 2; ++i) {
        GameObject* slot = Centered(*newItem, "Item" + std::to_string(i), {130, 130}, {-340.0f + 150.0f * i, 0});
        auto* refs = slot->AddComponent<Refs::ItemAtNewItemViewRefs>();
        AddImage(*slot, "cell");
        refs->itemImage = AddImage(*Centered(*slot, "Picture", {100, 100}), "white");
        refs->energyObj = Centered(*slot, "Energy", {40, 40}, {45, -45});
        AddImage(*refs->energyObj.Get(), "energy");
        newItemRefs->items.emplace_back(refs);
    }
    // The text is 500 wide around x 140, so it runs from -110 to 390 and starts 15 to the right of
    // the second slot, which ends at -125.
    newItemRefs->infoText = AddText(*Centered(*newItem, "Info", {500, 170}, {140, 0}), 32, Ink);
    newItem->SetActive(false);
    view->newItemView = newItemRefs;

    // The cooking recipe of the next level under its caption: up to three ingredients with pluses between
    // them, then the result, centred as one row whatever the number of ingredients.
    GameObject* recipe = Centered(*panel, "NewRecipe", {820, 170}, {0, 430});
    auto* recipeRefs = recipe->AddComponent<Refs::NewRecipeViewRefs>();
    AddText(*Centered(*recipe, "Title", {820, 50}, {0, -60}), 32, Ink)
        ->GetGameObject()
        .AddComponent<Localization::LocalizedText>()
        ->key = "level_up_new_recipe";
    GameObject* equation = Centered(*recipe, "Row", {820, 110}, {0, 25});
    auto* row = equation->AddComponent<platform::ui::HorizontalLayoutGroup>();
    row->spacing = 16;
    // The pictures keep the sizes they are created with and take no share of the spare width, so a
    // short recipe stays together in the middle instead of spreading over the row.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = platform::ui::TextAnchor::MiddleCenter;
    // The layout group places its children in the order they are created, so the loop has to
    // alternate: ingredient, plus, ingredient, plus, ingredient, and after it the equals sign and
    // the result.
    for (int i = 0; i < 3; ++i) {
        recipeRefs->ingredientsImages.emplace_back(
            AddImage(*Centered(*equation, "Ingredient" + std::to_string(i), {100, 100}), "white"));
        // Plus number i follows ingredient i, so three ingredients need two. DrawNewRecipe counts
        // on this pairing when it hides the unused ones.
        if (i < 2) {
            GameObject* plus = Centered(*equation, "Plus" + std::to_string(i), {50, 60});
            AddText(*plus, 48, Ink)->text = "+";
            recipeRefs->plusesObjs.emplace_back(plus);
        }
    }
    AddText(*Centered(*equation, "Arrow", {60, 60}), 48, Ink)->text = "=";
    recipeRefs->resultImage = AddImage(*Centered(*equation, "Result", {100, 100}), "white");
    recipe->SetActive(false);
    view->newRecipeView = recipeRefs;

    // The mandrake's juice and the kombucha brewed from it, each with the pictures its text names.
    view->mandrakeToJuiceView =
        HintRow(*panel, "MandrakeHint", 540, {"item_mandrake_1", "=", "item_juice_1"}, "level_up_mandrake_hint");
    // Shares its place with the mandrake hint above. They never overlap, because DrawKombucha
    // shows one a level before the other.
    view->kombuchaView =
        HintRow(*panel, "KombuchaHint", 540, {"item_mushroom_1", "+", "item_juice_1", "=", "item_kombucha_1"},
                "level_up_kombucha_hint");

    view->levelUpBtn = ClosingButton(*panel, "LevelUp", "level_up");
    view->okBtn = ClosingButton(*panel, "Ok", "ok");
    // Either button closes the window. The level-up itself hangs on the closing and not on which
    // button was pressed; see LevelUpIfPossible.
    record->closeBtns.emplace_back(view->levelUpBtn.Get());
    record->closeBtns.emplace_back(view->okBtn.Get());
    BindLevelBadge(scene, *record);
    // RefreshView does nothing until this reference is set, so it is set before the logic is
    // added.
    experience->playerLevelUpView = view;
    // Sits on the Experience object and not on the window, since it has to hear of new experience
    // while the window is closed.
    root->AddComponent<Logic::PlayerLevelUpViewLogic>();
}

} // namespace Experience
