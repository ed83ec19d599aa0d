// The registry of the worlds and the current one. It knows the authored worlds (the default world among
// them), holds the current world for the whole run of the app (across scene reloads), changes it on request
// and announces a change (OnWorldChanged). The room's save-and-load component loads and saves the current
// world through Load, ResetToDefault and GetStoredData; quests, dialogs and the room read Current.
//
// The authored registry is data/settings/WorldsCaretaker.json: {"defaultWorld": id, "worlds": [World...]}.
#pragma once

#include "core/worlds/World.h"
#include "core/worlds/WorldsStoredData.h"

#include "framework/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Worlds {

class WorldsCaretaker {
public:
    using World = Data::World;
    using EnumWorld = Data::EnumWorld;
    static constexpr const char* PackagedPath = "settings/WorldsCaretaker.json";

    WorldsCaretaker(std::string name, std::shared_ptr<World> defaultWorld, std::vector<std::shared_ptr<World>> worlds);

    // The registry of the packaged file, read once per run of the app. A missing or unreadable file, or a
    // default id that names no world, is logged and leaves a registry without worlds.
    static WorldsCaretaker& Packaged(const platform::PackagedData& package);
    // The same checks on a text of the file's form.
    static std::unique_ptr<WorldsCaretaker> FromText(const std::string& text, const std::string& name);

    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<World>>& Worlds() const { return _worlds; }
    const std::shared_ptr<World>& DefaultWorld() const { return _defaultWorld; }
    // The current world; the default one while none is set.
    World* Current();
    // Sets the current world without announcing it.
    void SetCurrent(World* world);

    // The world of that type; when there is none the error is logged and the current (or default) world
    // is returned.
    World* GetWorld(EnumWorld type);
    // The world with that id; none, with the error logged, when there is none.
    World* GetWorld(const std::string& id);
    void ChangeWorld(EnumWorld type);
    void ChangeWorld(const std::string& id);
    // Makes the world current and announces it; nothing when it is current already.
    void ChangeWorld(World* world);
    // The saved world, without announcing it (None: the default world).
    void Load(const Data::WorldsStoredData& data);
    void ResetToDefault();
    Data::WorldsStoredData GetStoredData();

    framework::Event<World&> OnWorldChanged;

private:
    // Builds the map from the list when the two differ in size; an invalid registry is logged and left so.
    void EnsureMap();

    std::string _name;
    std::shared_ptr<World> _defaultWorld;
    std::vector<std::shared_ptr<World>> _worlds;
    std::map<EnumWorld, World*> _worldsMap;
    World* _current = nullptr;
};

} // namespace Worlds
