/*
 * Turns the authored JSON into shared World objects and tracks the current one by plain pointer.
 * Packaged loads a single registry through FromText. Lookups go through a map by type, which
 * EnsureMap fills from the list on first use. The ChangeWorld overloads for a type and an id
 * resolve the world with GetWorld and end in the pointer overload, the one step here that raises
 * OnWorldChanged. Load, SetCurrent and ResetToDefault move the pointer silently.
 */
#include "core/worlds/WorldsCaretaker.h"

#include "core/worlds/DefaultWorld.h"

#include "common/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Worlds {

namespace {

// The file's form: the default world by its id, and every world.
struct WorldsCaretakerFile {
    std::string defaultWorld;
    std::vector<Data::World> worlds;

    template <class V> void Fields(V& v) {
        v("defaultWorld", defaultWorld);
        v("worlds", worlds);
    }
};

} // namespace

WorldsCaretaker::WorldsCaretaker(std::string name, std::shared_ptr<World> defaultWorld,
                                 std::vector<std::shared_ptr<World>> worlds)
    : _name(std::move(name)), _defaultWorld(std::move(defaultWorld)), _worlds(std::move(worlds)) {}

std::unique_ptr<WorldsCaretaker> WorldsCaretaker::FromText(const std::string& text, const std::string& name) {
    WorldsCaretakerFile file;
    std::string error;
    if (!platform::json::FromJson(text, file, &error))
        platform::Log::Error(fmt::format("Worlds \"{0}\" could not be read: {1}", name, error));
    std::shared_ptr<World> defaultWorld;
    std::vector<std::shared_ptr<World>> worlds;
    for (const Data::World& world : file.worlds) {
        // The first world with the default id becomes the DefaultWorld and later ones stay plain:
        // with ids a, b, a and default a, the list holds DefaultWorld a, World b, World a.
        if (world.id == file.defaultWorld && !defaultWorld) {
            defaultWorld = std::make_shared<Data::DefaultWorld>(world.id, world.type, world.coverQuestSection,
                                                                world.translationKeyName);
            // The list shares this very object, because EnsureMap looks for the default world by
            // pointer; an equal copy would not count as listed.
            worlds.push_back(defaultWorld);
        } else {
            worlds.push_back(std::make_shared<World>(world));
        }
    }
    if (!defaultWorld)
        platform::Log::Error(
            fmt::format("Worlds \"{0}\": the default world \"{1}\" is not among the worlds", name, file.defaultWorld));
    return std::make_unique<WorldsCaretaker>(name, defaultWorld, std::move(worlds));
}

WorldsCaretaker& WorldsCaretaker::Packaged(const platform::PackagedData& package) {
    // An asset: loaded once and kept for the whole run, whatever scenes come and go.
    static std::unique_ptr<WorldsCaretaker> loaded;
    if (!loaded) {
        std::string text;
        if (!package.ReadText(PackagedPath, text))
            platform::Log::Error(fmt::format("Worlds \"{0}\" are missing; the game has no worlds", PackagedPath));
        // Missing text is parsed as an empty object, so a registry exists even then and later
        // calls do not read the file again.
        loaded = FromText(text.empty() ? "{}" : text, PackagedPath);
    }
    return *loaded;
}

WorldsCaretaker::World* WorldsCaretaker::Current() {
    // Chosen on first request; the result is still null when the registry has no default world.
    if (!_current)
        _current = _defaultWorld.get();
    return _current;
}

void WorldsCaretaker::SetCurrent(World* world) {
    _current = world;
}

void WorldsCaretaker::EnsureMap() {
    // Equal sizes count as built. An empty list equals the empty map, so a registry without worlds
    // returns here and skips the error below.
    if (_worldsMap.size() == _worlds.size())
        return;
    const bool listed = _defaultWorld && std::any_of(_worlds.begin(), _worlds.end(),
                                                     [&](const auto& world) { return world == _defaultWorld; });
    if (!listed) {
        platform::Log::Error(
            fmt::format("Can't initialize Worlds caretaker {0} because input parameters are invalid!", _name));
        return;
    }
    _worldsMap.clear();
    // Null entries are skipped, and emplace keeps the first world of a type when two share it.
    for (const std::shared_ptr<World>& world : _worlds)
        if (world)
            _worldsMap.emplace(world->type, world.get());
}

WorldsCaretaker::World* WorldsCaretaker::GetWorld(EnumWorld type) {
    EnsureMap();
    if (const auto found = _worldsMap.find(type); found != _worldsMap.end())
        return found->second;
    platform::Log::Error(fmt::format("World with id {0} not found!", Extensions::EnumName(type)));
    return _current ? _current : _defaultWorld.get();
}

WorldsCaretaker::World* WorldsCaretaker::GetWorld(const std::string& id) {
    // The map is built here too, so a change by id works before any lookup by type.
    EnsureMap();
    // Searches the map and not the list, so a world that did not get into the map is not found by
    // its id either.
    for (const auto& [type, world] : _worldsMap)
        if (world->id == id)
            return world;
    platform::Log::Error("World with id " + id + " not found!");
    return nullptr;
}

void WorldsCaretaker::ChangeWorld(EnumWorld type) {
    // An unknown type changes nothing: GetWorld falls back to the current or default world, which
    // the pointer overload then finds to be current already.
    if (World* world = GetWorld(type))
        ChangeWorld(world);
}

void WorldsCaretaker::ChangeWorld(const std::string& id) {
    if (World* world = GetWorld(id))
        ChangeWorld(world);
}

void WorldsCaretaker::ChangeWorld(World* world) {
    if (!world) {
        platform::Log::Error("World can't be null!");
        return;
    }
    // Settles the default first, so that a change to the default world before anything was set
    // counts as no change and is not announced.
    if (!_current)
        _current = _defaultWorld.get();
    if (world == _current)
        return;
    // Set before the event is raised, so handlers that ask for Current already get the new world.
    _current = world;
    OnWorldChanged.Invoke(*world);
}

void WorldsCaretaker::Load(const Data::WorldsStoredData& data) {
    // None is handled apart because GetWorld would log an error for it.
    _current = data.currentWorld == EnumWorld::None ? _defaultWorld.get() : GetWorld(data.currentWorld);
}

void WorldsCaretaker::ResetToDefault() {
    _current = _defaultWorld.get();
}

Data::WorldsStoredData WorldsCaretaker::GetStoredData() {
    Data::WorldsStoredData data;
    if (World* current = Current())
        data.currentWorld = current->type;
    return data;
}

} // namespace Worlds
