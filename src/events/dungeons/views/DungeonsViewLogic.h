// Draws the dungeon screen from the event record and plays its walk, and draws and answers the board's
// open-dungeon button. It decides nothing about the event: the task cards' and the golden room's buttons
// go to the dungeon rules, which then ask for the walk through the facade's OnGotoNextDungeonPartEffect.
//
// The screen stacks two copies of a part: the lower one is where the player stands (three roads, each
// behind an obstacle, one task card per road below); after a road is paid the next part is drawn into the
// upper copy, both scroll down by a part's height, and the copies go back to their places with the lower
// one redrawn. The walk's steps come from PlanWalk (DungeonWalkTimeline.h) and are played on the game
// clock; while it runs the facade's isGoingToNextDungeonPartEffectActive is set, the close button, the
// card redraw and the rules' buttons wait, and a second walk is dropped.
//
// The open-dungeon button's look and click follow LookOfOpenDungeonBtn and ClickOfOpenDungeonBtn
// (OpenDungeonBtnLook.h), drawn every frame whether or not the screen was ever opened.
#pragma once

#include "events/dungeons/DungeonsFeature.h"
#include "events/dungeons/views/DungeonWalkTimeline.h"
#include "events/dungeons/views/OpenDungeonBtnLook.h"

#include "core/audio/AudioFeature.h"
#include "core/localization/Loc.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "views/IViews.h"
#include "views/message-box/MessageBoxFeature.h"

#include <memory>
#include <vector>

namespace platform::particles {
class ParticleSystem;
}
namespace platform::ui {
class Image;
}

namespace Dungeons::Refs {
class DungeonPartRefs;
class DungeonViewRefs;
class TaskRefs;
} // namespace Dungeons::Refs

namespace Dungeons::Views {

class DungeonsViewLogic : public framework::UpdateSystem {
public:
    DungeonsViewLogic();
    ~DungeonsViewLogic() override;

    void OpenDungeonBtnClicked();
    void GoToNextDungeonPartEffect(Refs::TaskRefs* taskRefs);
    // The facts the open-dungeon button is drawn from.
    OpenDungeonBtnFacts ButtonFacts() const;
    // The walk's steps handed out so far (name and start in seconds from the click), for tests and scripts.
    const std::vector<WalkStep>& PlayedWalkSteps() const { return _played; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    using Roads = std::vector<std::shared_ptr<Data::DungeonRoadData>>;

    void OnLoadedDungeon(Refs::DungeonViewRefs* view);
    void Init(Refs::DungeonViewRefs& view);
    void ShowOnViewSetActive(::Views::Data::EnumView view, bool isActive);
    void ViewSetActive(::Views::Data::EnumView view, bool isActive);
    void ShowView();
    void HideView();
    void HandleBackButton();
    void DrawOpenDungeonBtn();
    void DrawTimers();
    void DrawTasksIfItemsOrDungeonStateChanged();
    void DrawTasks();
    void DrawTask(const Data::DungeonRoadData& road, Refs::TaskRefs& task, bool notRequired, bool& canBePassed);
    void DrawTasksOnOpenDungeonBtn(int taskId, const Data::DungeonRoadData& road);
    void DrawSteps(float duration, float delay);
    void DrawDungeonPart(Refs::DungeonPartRefs& part, int enterId, const Roads& roads, bool updateDungeonName);
    void DrawRoomWithRewards(Refs::DungeonPartRefs& part, int enterId);
    void Perform(const WalkStep& step);
    void ShowOpenChestEffect(platform::ui::Image* closed, platform::ui::Image* opened,
                             platform::particles::ParticleSystem* ps);
    void ShowItemInfo(Items::Data::ItemTypeAndLevel item);
    bool RoadPayable(const Data::DungeonRoadData& road) const;
    bool OnMainBoard(Items::Data::ItemTypeAndLevel item) const;
    bool OnAnyBoard(Items::Data::ItemTypeAndLevel item) const;
    bool DeveloperPass() const;
    bool EffectRunning() const;
    std::string ToolSprite(GoldenTools::Data::EnumTool tool) const;
    const Settings::DungeonEventSettings* CurrentEvent() const;
    const Quests::Settings::QuestSettings* StartQuest() const;

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Room::RoomFeature> _room{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _itemInfo{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _tools{this};
    framework::Inject<MessageBox::MessageBoxFeature> _messageBox{this};

    std::vector<float> _roadsLocalPositionsX;
    float _lowerDungeonPartPosY = 0.0f;
    float _upperDungeonPartPosY = 0.0f;
    int _dungeonPartsPassed = 0;
    Items::Logic::ItemsFeature::ItemViewsArray _itemsList;
    int _prevDungeonStepsPassed = 0;
    Data::EnumDungeonEventState _dungeonState = Data::EnumDungeonEventState::None;
    bool _needToDrawTasks = false;
    Roads _roads;

    WalkTimeline _walk;
    std::vector<WalkStep> _played;
    // The walk's own notes: the roads drawn into the upper copy and the card that was paid.
    Roads _walkRoads;
    int _walkEnterId = 0;
    bool _walkWithChest = false;
    std::vector<framework::Connection> _connections;
    bool _bound = false;
    // The open button's "level" text, made again only when the texts or the level change.
    Localization::KeptLocalizedText _levelText;
};

} // namespace Dungeons::Views
