/*
 * Keeps two records: the known containers, and the copies made of each character.
 * ChangeVisibleCharacters works out who should be seen and calls SetVisibleCharacter, which
 * toggles existing copies and fills the containers that lack one. Every new copy comes through
 * LoadCharacter, whose callback records it, sets its visibility and announces it.
 */
#include "meta/room/RoomCharacterOnScene.h"

#include <algorithm>
#include <string>

namespace Room {

using Data::EnumCharacter;
using Refs::ContainerForCharacterRef;
using Refs::RoomCharacterRefs;

void RoomCharacterOnScene::Init(const std::vector<ContainerForCharacterRef*>& containers) {
    // Only the containers are replaced; copies spawned earlier stay recorded.
    _containerForCharacters.clear();
    for (ContainerForCharacterRef* container : containers)
        if (container)
            _containerForCharacters.emplace_back(container);
}

void RoomCharacterOnScene::AddNewContainer(ContainerForCharacterRef& container) {
    const bool known = std::any_of(_containerForCharacters.begin(), _containerForCharacters.end(),
                                   [&](const auto& ref) { return ref.Get() == &container; });
    if (!known)
        _containerForCharacters.emplace_back(&container);
    // The characters are collected first because LoadCharacter's callback writes to the map being
    // read here.
    std::vector<EnumCharacter> withCopies;
    for (const auto& [character, copies] : _spawnedCharacters)
        if (!copies.empty())
            withCopies.push_back(character);
    for (EnumCharacter character : withCopies)
        LoadCharacter(container, character, true);
}

void RoomCharacterOnScene::ChangeVisibleCharacters(const std::vector<EnumCharacter>& present) {
    std::vector<EnumCharacter> withCopies;
    for (const auto& [character, copies] : _spawnedCharacters)
        withCopies.push_back(character);
    // Characters with an entry are switched first, then those without one are spawned. With copies
    // of A and B and a present list of B and C, A is hidden, B is shown and C is loaded.
    for (EnumCharacter character : withCopies)
        SetVisibleCharacter(character, std::find(present.begin(), present.end(), character) != present.end());
    for (EnumCharacter character : present)
        if (_spawnedCharacters.find(character) == _spawnedCharacters.end())
            SetVisibleCharacter(character, true);
}

void RoomCharacterOnScene::SetVisibleCharacter(EnumCharacter character, bool visible) {
    std::vector<std::string> containersWithCopy;
    if (auto found = _spawnedCharacters.find(character); found != _spawnedCharacters.end())
        for (const auto& ref : found->second)
            if (RoomCharacterRefs* copy = ref.Get()) {
                // Containers are matched by the name of the copy's parent. Only live copies count,
                // so a container whose copy is gone gets a new one.
                if (platform::GameObject* parent = copy->GetGameObject().Parent())
                    containersWithCopy.push_back(parent->Name());
                SetVisibleCharacter(*copy, visible);
            }
    // A copy per container name: a later container of the same name gets none.
    const auto containers = _containerForCharacters;
    // Iterates a copy of the list, as a subscriber told of a new character may add a container
    // meanwhile.
    for (const auto& ref : containers) {
        ContainerForCharacterRef* container = ref.Get();
        if (!container)
            continue;
        const std::string& name = container->GetGameObject().Name();
        if (std::find(containersWithCopy.begin(), containersWithCopy.end(), name) != containersWithCopy.end())
            continue;
        // An inactive container is passed over and gets its copy on a later call that finds it
        // active.
        if (!container->GetGameObject().ActiveSelf())
            continue;
        // Runs when hiding as well: a container without a copy then receives one that starts
        // hidden.
        LoadCharacter(*container, character, visible);
    }
}

void RoomCharacterOnScene::SetVisibleCharacter(RoomCharacterRefs& copy, bool visible) {
    copy.GetGameObject().SetActive(visible);
}

void RoomCharacterOnScene::LoadCharacter(ContainerForCharacterRef& container, EnumCharacter character, bool visible) {
    const Settings::ContainerCharacters* config = container.ContainerConfig();
    if (!config)
        return;
    config->LoadCharacter(character, container.GetGameObject(), [this, character, visible](RoomCharacterRefs* copy) {
        if (!copy)
            return;
        // The first copy creates the character's map entry, which is how ChangeVisibleCharacters
        // tells a known character from a new one.
        _spawnedCharacters[character].emplace_back(copy);
        // Set before the announcement, so subscribers see the copy in its final visibility.
        SetVisibleCharacter(*copy, visible);
        if (OnSpawnedCharacter.HasSubscribers())
            OnSpawnedCharacter.Invoke(*copy);
    });
}

// The copies stay recorded, so ChangeVisibleCharacters can show them again without loading.
void RoomCharacterOnScene::DisableAll() {
    for (const auto& [character, copies] : _spawnedCharacters)
        for (const auto& ref : copies)
            if (RoomCharacterRefs* copy = ref.Get())
                SetVisibleCharacter(*copy, false);
}

} // namespace Room
