// The room's characters on the scene: one copy per container name, spawned on need and only shown or hidden
// afterwards, the container kinds that cannot show a character, and built room objects that bring containers.
#include "meta/room/RoomCharacterOnScene.h"
#include "meta/room/ContainerCharacters.h"
#include "meta/room/RoomCharacterRefs.h"

#include "support/HeadlessEngine.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Room::Data::EnumCharacter;
using Room::Refs::ContainerForCharacterRef;
using Room::Refs::RoomCharacterRefs;

// The fixture describes two kinds of container and the characters each can show, and the tests
// pass containers of these kinds to the character component and call it with lists of present
// characters. The component spawns copies from the kinds' templates and announces each one, which
// the fixture records in events. Visible and Copies then read the component's map of copies, one
// giving the shown ones by container name and the other counting hidden ones too. Init has to come
// before the first change of visible characters, because it supplies the containers.
class RoomCharacterOnSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Room", [](platform::Scene&) {});
        scene = engine.LoadScene("Room");
        characters = scene->CreateRoot("Characters")->AddComponent<Room::RoomCharacterOnScene>();
        // Events keeps the order of the spawns, so a test can check which character was spawned
        // when and that a repeated call spawned none.
        spawned =
            characters->OnSpawnedCharacter.Subscribe([this](RoomCharacterRefs& copy) { events.push_back(copy.type); });
        // The room's kind shows the girl and the cat; the porch's kind only the cat.
        roomKind._allAvailableCharacter = {Entry(EnumCharacter::Girl), Entry(EnumCharacter::Cat)};
        // The two kinds differ in priority, 2 and 5, so the value found on a copy's bubbles tells
        // which kind it came from.
        roomKind._priorityShowBubbleCharacter = 2;
        porchKind._allAvailableCharacter = {Entry(EnumCharacter::Cat)};
        porchKind._priorityShowBubbleCharacter = 5;
    }

    static Room::Settings::SpawnCharacterData Entry(EnumCharacter character) {
        Room::Settings::SpawnCharacterData entry;
        entry.characterKey = character;
        entry.anchorPosition = {10, 20};
        entry.characterTemplate.name = "Character" + std::to_string(static_cast<int>(character));
        // Builds only what spawning touches: the refs, a quest marker and its bubbles. The
        // marker's character and the bubbles' priority are left unset here, so the values the
        // tests read there were written by the spawn.
        entry.characterTemplate.build = [character](platform::GameObject& object) {
            auto* refs = object.AddComponent<RoomCharacterRefs>();
            refs->type = character;
            platform::GameObject* marker = object.CreateChild("Quest");
            refs->_quest = marker->AddComponent<Room::Refs::RoomQuestRefs>();
            refs->_quest->_roomBubbles = marker->AddComponent<Room::Refs::RoomBubbles>();
        };
        return entry;
    }

    // The container keeps the address of the kind, so pass one of the fixture's members, never a
    // temporary.
    ContainerForCharacterRef* Container(const std::string& name, const Room::Settings::ContainerCharacters& kind) {
        auto* container = scene->CreateRoot(name)->AddComponent<ContainerForCharacterRef>();
        container->_containerConfig = &kind;
        return container;
    }

    // The shown copies of the character, as their containers' names.
    std::vector<std::string> Visible(EnumCharacter character) const {
        // The names come in the order of the stored copies, so the expected lists in the tests
        // depend on the order of the containers. A character that was never spawned has no entry
        // and gives an empty list.
        std::vector<std::string> out;
        auto found = characters->SpawnedCharacters().find(character);
        if (found != characters->SpawnedCharacters().end())
            for (const auto& copy : found->second)
                if (copy && copy->GetGameObject().ActiveSelf())
                    out.push_back(copy->GetGameObject().Parent()->Name());
        return out;
    }
    // Counts hidden copies as well, which is how the tests tell a hidden copy from a destroyed
    // one.
    size_t Copies(EnumCharacter character) const {
        auto found = characters->SpawnedCharacters().find(character);
        return found == characters->SpawnedCharacters().end() ? 0 : found->second.size();
    }

    platform::Engine engine{testsupport::HeadlessEngineOptions()};
    platform::Scene* scene = nullptr;
    Room::RoomCharacterOnScene* characters = nullptr;
    Room::Settings::ContainerCharacters roomKind;
    Room::Settings::ContainerCharacters porchKind;
    std::vector<EnumCharacter> events;
    framework::Connection spawned;
};

TEST_F(RoomCharacterOnSceneTest, PresentCharactersAreSpawnedOncePerContainerThatCanShowThem) {
    characters->Init({Container("Room", roomKind), Container("Porch", porchKind)});
    characters->ChangeVisibleCharacters({EnumCharacter::Girl, EnumCharacter::Cat});
    EXPECT_EQ(Visible(EnumCharacter::Girl), (std::vector<std::string>{"Room"})) << "the porch cannot show her";
    EXPECT_EQ(Visible(EnumCharacter::Cat), (std::vector<std::string>{"Room", "Porch"}));
    // Spawning goes character by character and, within each, container by container: the girl once
    // for the room, then the cat for the room and for the porch.
    EXPECT_EQ(events, (std::vector<EnumCharacter>{EnumCharacter::Girl, EnumCharacter::Cat, EnumCharacter::Cat}));
    // Copies follow the order of the containers given to Init, so index 1 is the porch's cat.
    const RoomCharacterRefs& porchCat = *characters->SpawnedCharacters().at(EnumCharacter::Cat).at(1);
    EXPECT_EQ(porchCat._quest->character, EnumCharacter::Cat);
    EXPECT_EQ(porchCat._quest->_roomBubbles->PriorityShow, 5) << "the porch kind's bubble priority";
    // The 10 is the x of the entry's anchorPosition.
    EXPECT_EQ(porchCat.GetTransform().localPosition.x, 10);

    characters->ChangeVisibleCharacters({EnumCharacter::Girl, EnumCharacter::Cat});
    EXPECT_EQ(events.size(), 3u) << "the second call spawns nothing";
    characters->ChangeVisibleCharacters({EnumCharacter::Girl});
    EXPECT_TRUE(Visible(EnumCharacter::Cat).empty());
    EXPECT_EQ(Copies(EnumCharacter::Cat), 2u) << "hidden, not destroyed";
    characters->ChangeVisibleCharacters({EnumCharacter::Cat});
    EXPECT_EQ(Visible(EnumCharacter::Cat), (std::vector<std::string>{"Room", "Porch"}));
    EXPECT_EQ(Copies(EnumCharacter::Cat), 2u) << "the same copies again";
}

TEST_F(RoomCharacterOnSceneTest, ContainersOfOneNameCountAsOneAndInactiveOnesWaitForTheNextCall) {
    ContainerForCharacterRef* first = Container("Room", roomKind);
    ContainerForCharacterRef* twin = Container("Room", roomKind);
    ContainerForCharacterRef* closed = Container("Attic", roomKind);
    // Closed before Init, so the component knows this container from the start but passes it over
    // while it is inactive.
    closed->GetGameObject().SetActive(false);
    characters->Init({first, twin, closed});
    characters->ChangeVisibleCharacters({EnumCharacter::Girl});
    // The names are those of the containers that had a copy before the call: both twins get one in the first.
    EXPECT_EQ(Copies(EnumCharacter::Girl), 2u);
    characters->ChangeVisibleCharacters({EnumCharacter::Girl});
    EXPECT_EQ(Copies(EnumCharacter::Girl), 2u) << "a name with a copy gets no other";
    // This is 2, one copy for each twin; the attic then brings it to 3, and the last call leaves
    // it there.
    const size_t before = Copies(EnumCharacter::Girl);
    closed->GetGameObject().SetActive(true);
    characters->ChangeVisibleCharacters({EnumCharacter::Girl});
    EXPECT_EQ(Copies(EnumCharacter::Girl), before + 1) << "the attic got its copy once active";
    characters->ChangeVisibleCharacters({EnumCharacter::Girl});
    EXPECT_EQ(Copies(EnumCharacter::Girl), before + 1);
}

TEST_F(RoomCharacterOnSceneTest, ABuiltObjectsContainerGetsEverySpawnedCharacterAndOnlyPresentOnesStayVisible) {
    characters->Init({Container("Room", roomKind)});
    characters->ChangeVisibleCharacters({EnumCharacter::Girl, EnumCharacter::Cat});
    // Hides the cat in the room but keeps its copy among the spawned characters, and that is why
    // the new container below gets a cat as well.
    characters->ChangeVisibleCharacters({EnumCharacter::Girl});
    // Spawns right away, without looking at which characters the last call asked for, so the
    // gazebo's cat shows although only the girl is present.
    characters->AddNewContainer(*Container("Gazebo", roomKind));
    EXPECT_EQ(Visible(EnumCharacter::Cat), (std::vector<std::string>{"Gazebo"})) << "spawned visible";
    // The next change of visible characters brings the new copies in line: the gazebo's cat is
    // hidden and its girl stays.
    characters->ChangeVisibleCharacters({EnumCharacter::Girl});
    EXPECT_EQ(Visible(EnumCharacter::Girl), (std::vector<std::string>{"Room", "Gazebo"}));
    EXPECT_TRUE(Visible(EnumCharacter::Cat).empty());
}

} // namespace
