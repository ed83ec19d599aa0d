// The Christmas winter scene as pure rules over the tasks' progress: how the scene stands when the game starts
// (the bridge with its snowmen, the house with its tree and Santa, the catapult with its snow globe), and which
// pictures a completed task reveals. The scene itself stores nothing; it is always made from the progress.
#pragma once

#include "events/xmas/XmasCaretaker.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Xmas {
class XmasTasksCaretaker;
}

namespace Xmas::Views {

struct XmasRoomProgress {
    std::set<std::string> completeTasks;
    std::set<std::string> activePacks;
    std::set<std::string> completePacks;

    static XmasRoomProgress Of(const XmasTasksCaretaker& tasks);
    bool TaskComplete(const std::string& id) const { return completeTasks.count(id) > 0; }
    bool PackActive(const std::string& id) const { return activePacks.count(id) > 0; }
    bool PackComplete(const std::string& id) const { return completePacks.count(id) > 0; }
};

// Each field: shown (true) or hidden (false), or left as authored (none); a sprite index, or none to keep it.
struct XmasRoomScene {
    std::optional<bool> bridge;
    std::optional<bool> bridgeImage;
    std::optional<int> bridgeSprite;
    std::optional<bool> snowMan1;
    std::optional<bool> snowMan2;
    std::optional<bool> house;
    std::optional<bool> tree;
    std::optional<bool> santa;
    std::optional<int> santaSprite;
    std::optional<bool> catapult;
    std::optional<bool> catapultImage;
    std::optional<bool> snowglobe;
    std::optional<int> snowglobeSprite;
};

XmasRoomScene RestoreScene(const XmasRoomProgress& progress, const XmasCaretaker& ids);

enum class EnumRoomImage { BridgeImage, SnowMan1, SnowMan2, Tree, Santa, CatapultImage, Snowglobe };

struct XmasRoomReveal {
    EnumRoomImage image = EnumRoomImage::BridgeImage;
    // The picture it fades in with, or none to reveal it as it is.
    std::optional<int> sprite;
    // Shown at once, without the cross-fade.
    bool atOnce = false;
    // Once it has been revealed the house comes back with its task markers and the catapult fades out.
    bool thenHouse = false;
};

// What completing `taskId` reveals, in order; `completedCount` counts the completed tasks with this one.
std::vector<XmasRoomReveal> RevealsOfCompletedTask(const std::string& taskId, size_t completedCount,
                                                   const XmasCaretaker& ids);

} // namespace Xmas::Views
