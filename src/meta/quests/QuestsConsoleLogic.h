// The quests' developer shortcuts: the console commands "quests" (complete every quest in progress),
// "quest" (the first one, tasks before orders) and "order" (the first order), the developer button and the
// Q key. They only post Complete requests to the change queue, so completion pays and consumes as for any
// other. They complete quests for nothing, so they work only in developer mode; elsewhere the commands
// answer that and the button and the key do nothing. The commands are registered while the component lives;
// their handlers hold it.
#pragma once

#include "framework/dev/DevFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"
#include "resources/collectables/CollectablesFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <string>

namespace Quests::Logic {

class QuestsConsoleLogic : public framework::UpdateSystem {
public:
    std::string CompleteCurrentQuests();
    std::string CompleteFirstQuest();
    std::string CompleteFirstOrder();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // The first InProgress quest with a non-empty body, tasks before orders; false when there is none.
    bool RequestFirst(bool ordersOnly);
    bool IsOn() const;

    framework::Inject<QuestsFeature> _quests{this};
    framework::Inject<Room::RoomFeature> _room{this};
    framework::Inject<Collectables::CollectablesFeature> _collectables{this};
    framework::Inject<framework::DevFeature> _dev{this};
    int _skipButtonListener = -1;
};

} // namespace Quests::Logic
