/*
 * Builds the scene of a merge test and drives it by hand: a small board beside the experience,
 * tutorial and developer objects, drops made at a chosen point, and the board read back as text.
 * StartMerge comes first, because the other helpers look for their features in the loaded scene.
 * Drop records a release and runs the frame that judges it, after which Board shows the outcome.
 * ClearBoard empties the same scene between the cases of a table.
 */
#include "items/MatchTestSupport.h"

#include "items/BoardBuilder.h"
#include "items/data/EnumText.h"

#include "framework/dev/DevFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace boardtest {

Items::Settings::ItemsSettings MergeSettings() {
    Items::Settings::ItemsSettings settings = SmallSettings(7, 9);
    settings.itemMagnetRange = 60;
    settings.minDistanceToItemToMatch = 90;
    settings.minLevelForMatchNotOnlyOpenedItems = 3;
    Items::Settings::ItemSettings booster;
    booster.type = EnumItemType::Booster;
    booster.id = "booster";
    booster.maxLevel = 3;
    booster.fields = {EnumField::Main};
    // The list holds one picture name per level, so its length goes with maxLevel.
    booster.sprites.assign(3, "item_booster");
    booster.isPowerUp = true;
    settings.items.push_back(booster);
    return settings;
}

void MergeTest::StartMerge(Items::Settings::ItemsSettings settings, int32_t playerLevel, bool developerMode) {
    // The engine holds the builder and runs it from LoadScene, so the lambda shares ownership of
    // the settings instead of referring to the parameter.
    auto shared = std::make_shared<Items::Settings::ItemsSettings>(std::move(settings));
    engine.RegisterScene("Game", [shared, playerLevel, developerMode](platform::Scene& scene) {
        platform::GameObject* others = scene.CreateRoot("Others");
        others->AddComponent<framework::DevFeature>()->settings.disabled = !developerMode;
        others->AddComponent<Experience::ExperienceFeature>()->playerLevel = playerLevel;
        others->AddComponent<Tutorial::TutorialFeature>();
        Items::BuildBoard(scene, *shared);
    });
    engine.LoadScene("Game");
    Frames(2);
}

Experience::ExperienceFeature& MergeTest::Experience() const {
    auto* experience = engine.FindObjectOfType<Experience::ExperienceFeature>(true);
    if (!experience)
        throw std::runtime_error("no experience feature");
    return *experience;
}

Tutorial::TutorialFeature& MergeTest::TutorialSteps() const {
    auto* tutorial = engine.FindObjectOfType<Tutorial::TutorialFeature>(true);
    if (!tutorial)
        throw std::runtime_error("no tutorial");
    return *tutorial;
}

// Compares record pointers, so an equal item held in another record does not match. The result is
// null as long as no view shows the record.
ItemRefs* MergeTest::View(const std::shared_ptr<ItemData>& data) const {
    for (ItemRefs* view : *Items().items)
        if (view->record->data == data)
            return view;
    return nullptr;
}

platform::Vector2 MergeTest::CellCentre(Common::Vec2Int cell) const {
    return Items().GetCellPosition(EnumField::Main, cell);
}

void MergeTest::PutAt(ItemRefs& view, platform::Vector2 point) {
    // A node whose object is gone is skipped; the others all get the same world position.
    for (const auto& node : view.toMove)
        if (platform::GameObject* object = node.Get())
            platform::ui::RectTransform::SetWorldPosition(*object, point);
}

void MergeTest::Drop(ItemRefs& view, platform::Vector2 point) {
    PutAt(view, point);
    Items().draggingItem = nullptr;
    Items().PostDrop(&view);
    Frame();
}

void MergeTest::ClearBoard() {
    // The loop walks a copy, so a view leaving the list while it is destroyed cannot upset the
    // iteration.
    for (ItemRefs* view : std::vector<ItemRefs*>(*Items().items))
        Items().DestroyItem(view, 0.0f);
    TutorialSteps().currentStepType = Tutorial::Data::EnumTutorialStepType::None;
    Frames(2);
}

std::vector<std::string> MergeTest::Board() const {
    std::vector<std::string> cells;
    for (const ItemRefs* view : *Items().items)
        if (view->record->data && view->record->data->field == EnumField::Main)
            cells.push_back(
                fmt::format("{0},{1}:{2}-{3}:{4}", view->record->data->position.x, view->record->data->position.y,
                            Items::Data::EnumText(view->record->data->typeAndLevel.type),
                            view->record->data->typeAndLevel.level, static_cast<int>(view->record->data->accessState)));
    // Sorting makes the result independent of the order in which the views were created.
    std::sort(cells.begin(), cells.end());
    return cells;
}

} // namespace boardtest
