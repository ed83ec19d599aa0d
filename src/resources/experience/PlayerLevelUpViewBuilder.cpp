#include "resources/experience/PlayerLevelUpViewBuilder.h"

#include "resources/experience/ExperienceFeature.h"
#include "resources/experience/PlayerLevelUpViewLogic.h"
#include "resources/experience/PlayerLevelUpViewRefs.h"

#include "core/audio/ViewSoundsComponent.h"
#include "core/localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include <string>

namespace Experience {

using namespace Views::ScreenWidgets;
using platform::GameObject;
using Views::Data::EnumView;
using Views::Data::EnumViewProperty;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color Light{1, 1, 1, 1};
constexpr float BarWidth = 700.0f;

Common::MyButton* ClosingButton(GameObject& panel, const std::string& name, const std::string& key) {
    GameObject* object = Centered(panel, name, {380, 120}, {0, 460});
    Common::MyButton* button = AddButton(*object, "button", 44);
    if (platform::ui::Text* label = Caption(*object)) {
        label->color = Light;
        label->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    }
    object->SetActive(false);
    return button;
}

} // namespace

void BuildPlayerLevelUpView(platform::Scene& scene) {
    GameObject* root = scene.Find("Experience");
    ExperienceFeature* experience = root ? root->GetComponent<ExperienceFeature>() : nullptr;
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
    GameObject* panel = Centered(*window, "Panel", {900, 1120});
    AddImage(*panel, "panel");
    auto* view = window->AddComponent<Refs::PlayerLevelUpViewRefs>();
    view->view = record;

    GameObject* badge = Centered(*panel, "Level", {200, 200}, {0, -410});
    AddImage(*badge, "star");
    view->playerLevelText = AddText(*Centered(*badge, "Number", {160, 90}), 64, Ink);
    view->getOnLevelUpText = AddText(*Centered(*panel, "Next", {820, 70}, {0, -250}), 44, Ink);

    GameObject* bar = Centered(*panel, "Progress", {BarWidth, 56}, {0, -160});
    AddImage(*bar, "bar");
    GameObject* fill = bar->CreateChild("Fill");
    platform::Transform& t = fill->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = {0, 56};
    AddImage(*fill, "bar_fill");
    view->expFillImage = fill;
    view->expFillImageWidthRange[0] = 0;
    view->expFillImageWidthRange[1] = BarWidth;
    view->playerExpText = AddText(*Centered(*bar, "Amount", {BarWidth, 56}), 36, Light);

    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Centered(*panel, "Reward" + std::to_string(i), {240, 260}, {-260.0f + 260.0f * i, 40});
        auto* refs = slot->AddComponent<Refs::ItemAtPlayerLevelUpViewRefs>();
        AddImage(*slot, "cell");
        refs->spriteImage = AddImage(*Centered(*slot, "Picture", {150, 150}, {0, -30}), "white");
        refs->nameText = AddText(*Centered(*slot, "Name", {240, 60}, {0, 95}), 28, Ink);
        refs->spawnZone = slot;
        slot->SetActive(false);
        view->rewardItems.emplace_back(refs);
    }
    GameObject* bonus = Centered(*panel, "ExperienceBonus", {300, 120}, {0, 240});
    view->expRewardText = AddText(*bonus, 40, Ink);
    view->expRewardObj = bonus;
    view->collectablesSpawnZone = bonus;
    for (int i = 0; i < 2; ++i) {
        GameObject* slot = Centered(*panel, "Visitor" + std::to_string(i), {820, 56}, {0, 330.0f + 56.0f * i});
        auto* refs = slot->AddComponent<Refs::CharacterAtPlayerLevelUpViewRefs>();
        refs->text = AddText(*slot, 34, Ink);
        slot->SetActive(false);
        view->characters.emplace_back(refs);
    }
    view->levelUpBtn = ClosingButton(*panel, "LevelUp", "level_up");
    view->okBtn = ClosingButton(*panel, "Ok", "ok");
    record->closeBtns.emplace_back(view->levelUpBtn.Get());
    record->closeBtns.emplace_back(view->okBtn.Get());
    experience->playerLevelUpView = view;
    root->AddComponent<Logic::PlayerLevelUpViewLogic>();
}

} // namespace Experience
