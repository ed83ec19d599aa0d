// Puts the room's present characters on the scene: a character is drawn once in every known character
// container (named objects; two containers of one name count as one), cloned from its container kind's
// template on first need, kept for the whole run and only shown or hidden afterwards.
#pragma once

#include "meta/room/ContainerCharacters.h"
#include "shop/data/EnumCharacter.h"
#include "meta/room/RoomCharacterRefs.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <map>
#include <vector>

namespace Room {

class IRoomCharacterOnScene {
public:
    virtual ~IRoomCharacterOnScene() = default;
    // Raised for every new copy of a character.
    framework::Event<Refs::RoomCharacterRefs&> OnSpawnedCharacter;
    virtual void Init(const std::vector<Refs::ContainerForCharacterRef*>& containers) = 0;
    virtual void ChangeVisibleCharacters(const std::vector<Data::EnumCharacter>& present) = 0;
    virtual void AddNewContainer(Refs::ContainerForCharacterRef& container) = 0;
};

class RoomCharacterOnScene : public framework::SingleBehaviour, public IRoomCharacterOnScene {
public:
    using Copies = std::vector<platform::Ref<Refs::RoomCharacterRefs>>;

    const std::map<Data::EnumCharacter, Copies>& SpawnedCharacters() const { return _spawnedCharacters; }

    // The known containers become these (the room's, when it loads).
    void Init(const std::vector<Refs::ContainerForCharacterRef*>& containers) override;
    // Appends the container when new and spawns in it, visible, every character that has a copy already.
    void AddNewContainer(Refs::ContainerForCharacterRef& container) override;
    // Makes exactly these characters visible.
    void ChangeVisibleCharacters(const std::vector<Data::EnumCharacter>& present) override;
    // Shows or hides the character in every container, spawning it in active containers that lack it.
    void SetVisibleCharacter(Data::EnumCharacter character, bool visible);
    void SetVisibleCharacter(Refs::RoomCharacterRefs& copy, bool visible);
    void LoadCharacter(Refs::ContainerForCharacterRef& container, Data::EnumCharacter character, bool visible);
    void DisableAll();

private:
    std::map<Data::EnumCharacter, Copies> _spawnedCharacters;
    std::vector<platform::Ref<Refs::ContainerForCharacterRef>> _containerForCharacters;
};

} // namespace Room
