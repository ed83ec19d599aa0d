/*
 * Works out what the winter scene shows from task and pack progress, touching no scene object
 * itself. XmasRoomProgress::Of takes a snapshot of the caretaker, RestoreScene turns that into a
 * whole scene, and RevealsOfCompletedTask gives the changes for one task as it completes. Fields
 * left unset in the scene mean the caller leaves that part alone.
 */
#include "events/xmas/views/XmasRoomRules.h"

#include "events/xmas/XmasTasksCaretaker.h"

namespace Xmas::Views {

// Active packs are objects, possibly null, and are reduced to their ids; completed tasks and packs
// are copied as they come.
XmasRoomProgress XmasRoomProgress::Of(const XmasTasksCaretaker& tasks) {
    XmasRoomProgress progress;
    progress.completeTasks.insert(tasks.CompleteTasksIds().begin(), tasks.CompleteTasksIds().end());
    for (const auto& pack : tasks.ActiveTasksPacks())
        if (pack)
            progress.activePacks.insert(pack->id);
    progress.completePacks.insert(tasks.CompleteTasksPacks().begin(), tasks.CompleteTasksPacks().end());
    return progress;
}

XmasRoomScene RestoreScene(const XmasRoomProgress& progress, const XmasCaretaker& ids) {
    XmasRoomScene scene;
    // If the pack is neither active nor complete, the bridge stays unset. An active pack wins over
    // a completed one.
    if (progress.PackActive(ids.TasksPackBridge)) {
        scene.bridge = true;
        if (progress.TaskComplete(ids.task01)) {
            scene.bridgeImage = true;
            scene.bridgeSprite = 0;
            scene.snowMan1 = progress.TaskComplete(ids.taskSnowman1);
            scene.snowMan2 = progress.TaskComplete(ids.taskSnowman2);
            // The later check wins: with taskBridge1 done the sprite is 1, and with taskBridge2
            // done it is 2, whether or not taskBridge1 is.
            if (progress.TaskComplete(ids.taskBridge1))
                scene.bridgeSprite = 1;
            if (progress.TaskComplete(ids.taskBridge2))
                scene.bridgeSprite = 2;
        }
    } else if (progress.PackComplete(ids.TasksPackBridge)) {
        scene.bridge = false;
    }

    if (progress.PackActive(ids.TasksPackHouse) || progress.PackActive(ids.TasksPackSledge) ||
        progress.PackActive(ids.TasksPackCarrot) || progress.PackActive(ids.TasksPackFinal)) {
        scene.house = true;
        scene.tree = progress.TaskComplete(ids.taskCarrot01);
        const bool carrotDone = progress.PackComplete(ids.TasksPackCarrot);
        // Santa always gets a value in this branch, so it can be read just below. He shows sprite
        // 0 while the carrot pack is active and 1 once it is complete.
        scene.santa = progress.PackActive(ids.TasksPackCarrot) || carrotDone;
        if (*scene.santa)
            scene.santaSprite = carrotDone ? 1 : 0;
    }

    // The catapult gives way to the house while the carrot or final pack is active, even if its
    // own pack still is.
    if (progress.PackActive(ids.TasksPackCatapult) && !progress.PackActive(ids.TasksPackCarrot) &&
        !progress.PackActive(ids.TasksPackFinal)) {
        scene.catapult = true;
        scene.catapultImage = progress.TaskComplete(ids.taskCatapult1);
        if (progress.TaskComplete(ids.taskCatapult2)) {
            scene.snowglobe = true;
            scene.snowglobeSprite = 0;
        }
        // Overrides the sprite 0 set by taskCatapult2, so with both tasks done the globe restores
        // with sprite 1.
        if (progress.TaskComplete(ids.taskCatapult3)) {
            scene.snowglobe = true;
            scene.snowglobeSprite = 1;
        }
    }
    return scene;
}

std::vector<XmasRoomReveal> RevealsOfCompletedTask(const std::string& taskId, size_t completedCount,
                                                   const XmasCaretaker& ids) {
    std::vector<XmasRoomReveal> reveals;
    // Every rule that holds starts its own reveal, in this order.
    if (taskId == ids.task01)
        reveals.push_back({EnumRoomImage::BridgeImage, 0});
    // The bridge advances on the exact number of completed tasks, whichever task brought it there;
    // at 8 nothing more is added by this rule.
    if (completedCount == 7)
        reveals.push_back({EnumRoomImage::BridgeImage, 1});
    if (completedCount == 17)
        reveals.push_back({EnumRoomImage::BridgeImage, 2});
    if (taskId == ids.taskSnowman1)
        reveals.push_back({EnumRoomImage::SnowMan1, std::nullopt});
    if (taskId == ids.taskSnowman2)
        reveals.push_back({EnumRoomImage::SnowMan2, std::nullopt});
    if (taskId == ids.taskCarrot01)
        reveals.push_back({EnumRoomImage::Tree, std::nullopt});
    if (taskId == ids.taskCatapult1)
        reveals.push_back({EnumRoomImage::CatapultImage, std::nullopt});
    if (taskId == ids.taskCatapult2)
        reveals.push_back({EnumRoomImage::Snowglobe, 0});
    if (taskId == ids.taskCatapult3) {
        // Santa is set at once, while the globe cross-fades and then brings in the house.
        reveals.push_back({EnumRoomImage::Santa, 0, true});
        reveals.push_back({EnumRoomImage::Snowglobe, 1, false, true});
    }
    return reveals;
}

} // namespace Xmas::Views
