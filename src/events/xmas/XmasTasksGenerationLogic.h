// Decides which Christmas tasks are on offer, following the story: dialogs and the sledge open the first tasks
// of a stage, finishing a stage's pack opens the next, a few tasks are chained, each activation completes the
// stage before, and after every completion each active pack is topped up until enough room tasks are on
// offer. The final pack never runs out: once its tasks are all on offer or done, the done ones come again.
// It works only through the tasks' caretaker and keeps no state; every reaction runs inside the raising call.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <string>
#include <vector>

namespace Xmas {

class XmasTasksGenerationLogic : public framework::SingleBehaviour {
public:
    XmasTasksGenerationLogic();
    ~XmasTasksGenerationLogic() override;

    // Tops up every active pack in story order.
    void GenerateNewTasks();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void DialogComplete(const std::string& dialogId);
    void ItemPlacedToChest(const Items::Data::ItemInChestData& item);
    void PackActivated(const std::string& packId);
    void PackComplete(const std::string& packId);
    void TaskCompleted(const Data::XmasTaskData& task);
    void AddNextCarrotTask();
    void TryActivateFinalPack();
    // Adds the pack's not yet offered tasks in order until `limit` room tasks are on offer.
    void AddTasksFromPack(size_t position, int32_t limit, const std::vector<std::string>& skipped,
                          const std::vector<std::string>& gates);
    void GenerateUpTo5FinalTasks();
    bool GenerateTasksFromPack(size_t position, int32_t count, int32_t limit);
    int32_t ActiveRoomTasksCount() const;
    const Data::XmasPackTaskData* PackAt(size_t position) const;

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    const XmasCaretaker* _caretaker = nullptr;
    XmasTasksCaretaker* _tasks = nullptr;
    std::vector<framework::Connection> _connections;
};

} // namespace Xmas
