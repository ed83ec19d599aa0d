// The room's objects: the objects of the room template and those created from templates of their own, shown
// and hidden by kind; containers that bring several objects; loading templates by address, where requests
// for a key whose load is pending share it and each gets its own instance, on the main thread, in a later
// frame; failed loads are logged and leave the room as it was.
#include "meta/room/RoomObjects.h"
#include "meta/room/ExternalRoomObjects.h"
#include "meta/room/RoomRefs.h"

#include "support/HeadlessEngine.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Room::Data::EnumRoomObject;
using Room::Refs::RoomObjectRefs;
using Room::Settings::RoomObjectSpawnData;

// A template of one object; with inner objects it is a container that brings them.
RoomObjectSpawnData Entry(EnumRoomObject type, std::vector<EnumRoomObject> inner = {}) {
    RoomObjectSpawnData entry;
    entry.typeObject = type;
    entry.templateAddress = "room/" + std::to_string(static_cast<int>(type));
    entry.innerObjects = inner;
    entry.objectTemplate.name = "Object" + std::to_string(static_cast<int>(type));
    entry.objectTemplate.build = [type, inner](platform::GameObject& object) {
        object.AddComponent<RoomObjectRefs>()->type = type;
        if (inner.empty())
            return;
        auto* container = object.AddComponent<Room::Refs::ContainerRoomObjectRef>();
        for (EnumRoomObject key : inner) {
            platform::GameObject* child = object.CreateChild("Inner" + std::to_string(static_cast<int>(key)));
            auto* refs = child->AddComponent<RoomObjectRefs>();
            refs->type = key;
            container->_roomObjects.emplace_back(refs);
        }
    };
    return entry;
}

class RoomObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Room", [](platform::Scene&) {});
        scene = engine.LoadScene("Room");
        objects = scene->CreateRoot("Objects")->AddComponent<Room::RoomObjects>();
        holder = scene->CreateRoot("Spawned");
        room = scene->CreateRoot("Room");
        // The room template's own objects: the dust and the old table.
        for (EnumRoomObject key : {EnumRoomObject::Dust, EnumRoomObject::OldTable}) {
            auto* refs =
                room->CreateChild("Own" + std::to_string(static_cast<int>(key)))->AddComponent<RoomObjectRefs>();
            refs->type = key;
            own.emplace_back(refs);
        }
        // Its own plant, and a garden that brings the pond and the stables; the pond has an entry of its own too.
        objects->_externalRoomObjects._roomObjects = {
            Entry(EnumRoomObject::Plant),
            Entry(EnumRoomObject::Garden, {EnumRoomObject::Pond, EnumRoomObject::Stables}),
            Entry(EnumRoomObject::Pond)};
        objects->_externalRoomObjects.loader = &engine.Templates();
        for (const RoomObjectSpawnData& entry : objects->_externalRoomObjects._roomObjects)
            engine.Templates().Register(entry.templateAddress, entry.objectTemplate);
        objects->Init(own, holder);
        spawned = objects->OnSpawnedRoomObject.Subscribe([this](RoomObjectRefs& o) { announced.push_back(o.type); });
    }

    bool Shown(EnumRoomObject key) {
        RoomObjectRefs* object = nullptr;
        for (const auto& ref : objects->ObjectRefs())
            if (ref && ref->type == key)
                object = ref.Get();
        if (!object)
            for (const auto& ref : objects->ObjectRefs())
                if (ref)
                    if (RoomObjectRefs* inner = Room::RoomObjects::FindChild(key, *ref))
                        object = inner;
        return object && object->GetGameObject().ActiveSelf();
    }

    platform::Engine engine{testsupport::HeadlessEngineOptions()};
    platform::LogCapture log;
    platform::Scene* scene = nullptr;
    Room::RoomObjects* objects = nullptr;
    platform::GameObject* holder = nullptr;
    platform::GameObject* room = nullptr;
    std::vector<platform::Ref<RoomObjectRefs>> own;
    std::vector<EnumRoomObject> announced;
    framework::Connection spawned;
};

TEST_F(RoomObjectsTest, ShownObjectsAreExactlyTheActiveOnesAndMissingOnesAreCreatedOnce) {
    objects->ChangeVisibleRoomObjects({EnumRoomObject::Dust, EnumRoomObject::Plant});
    EXPECT_TRUE(Shown(EnumRoomObject::Dust));
    EXPECT_FALSE(Shown(EnumRoomObject::OldTable));
    EXPECT_TRUE(Shown(EnumRoomObject::Plant));
    EXPECT_EQ(announced, std::vector<EnumRoomObject>{EnumRoomObject::Plant});

    // Hidden and shown again: never created twice.
    objects->ChangeVisibleRoomObjects({});
    EXPECT_FALSE(Shown(EnumRoomObject::Dust));
    EXPECT_FALSE(Shown(EnumRoomObject::Plant));
    objects->ChangeVisibleRoomObjects({EnumRoomObject::Plant});
    EXPECT_TRUE(Shown(EnumRoomObject::Plant));
    EXPECT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(objects->GetRoomObject(EnumRoomObject::Plant)->GetGameObject().Parent(), holder);
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(RoomObjectsTest, AContainerIsCreatedOnceForItsInnerObjectsAndAnOwnEntryWinsOverIt) {
    // The stables live only in the garden: the garden is created and its stables are the answer.
    RoomObjectRefs* stables = objects->GetRoomObject(EnumRoomObject::Stables);
    ASSERT_NE(stables, nullptr);
    EXPECT_EQ(stables->type, EnumRoomObject::Stables);
    EXPECT_EQ(announced, std::vector<EnumRoomObject>{EnumRoomObject::Garden});
    // The room view registers a container's objects while the creation is announced.
    for (const auto& ref : objects->ObjectRefs())
        if (auto* container = ref ? ref->GetGameObject().GetComponent<Room::Refs::ContainerRoomObjectRef>() : nullptr)
            objects->AddRoomObjects(container->_roomObjects);
    objects->AddRoomObjects(own);
    EXPECT_EQ(objects->ObjectRefs().size(), 2u + 1u + 2u) << "nothing known is added twice";
    // The pond is known from the garden now: nothing more is created.
    objects->ChangeVisibleRoomObjects({EnumRoomObject::Pond, EnumRoomObject::Stables});
    EXPECT_TRUE(Shown(EnumRoomObject::Pond));
    EXPECT_EQ(announced.size(), 1u);

    // A fresh room: the pond's own entry is preferred to the garden that also holds it.
    RoomObjectRefs* pond = objects->_externalRoomObjects.LoadObject(EnumRoomObject::Pond, *holder);
    ASSERT_NE(pond, nullptr);
    EXPECT_EQ(pond->GetGameObject().Name(), "Object40");
}

TEST_F(RoomObjectsTest, AnObjectNothingProvidesIsLoggedAndSkipped) {
    objects->ChangeVisibleRoomObjects({EnumRoomObject::Dust, EnumRoomObject::Graveyard});
    EXPECT_TRUE(Shown(EnumRoomObject::Dust));
    EXPECT_EQ(objects->GetRoomObject(EnumRoomObject::Graveyard), nullptr);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Don't load room object with Graveyard"));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(RoomObjectsTest, RequestsForAPendingLoadShareItAndEachGetsItsOwnInstanceInALaterFrame) {
    Room::Settings::ExternalRoomObjects& external = objects->_externalRoomObjects;
    std::vector<RoomObjectRefs*> first;
    std::vector<RoomObjectRefs*> second;
    external.LoadObjectByAddress(EnumRoomObject::Plant, *holder, [&](RoomObjectRefs* o) { first.push_back(o); });
    external.LoadObjectByAddress(EnumRoomObject::Plant, *holder, [&](RoomObjectRefs* o) { second.push_back(o); });
    EXPECT_EQ(engine.Templates().LoadsStarted(), 1);
    EXPECT_EQ(external._waitLoadingObjects.size(), 1u);
    EXPECT_TRUE(first.empty() && second.empty()) << "a load never completes inside the call that starts it";

    engine.Tick(1.0 / 60.0);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(first[0]->type, EnumRoomObject::Plant);
    EXPECT_EQ(holder->ChildCount(), 2);
    EXPECT_TRUE(external._waitLoadingObjects.empty());

    // Loaded already: the next request creates its instance at once, without loading again.
    std::vector<RoomObjectRefs*> third;
    external.LoadObjectByAddress(EnumRoomObject::Plant, *holder, [&](RoomObjectRefs* o) { third.push_back(o); });
    EXPECT_EQ(third.size(), 1u);
    EXPECT_EQ(engine.Templates().LoadsStarted(), 1);

    // A key without an entry never calls back.
    bool called = false;
    external.LoadObjectByAddress(EnumRoomObject::Graveyard, *holder, [&](RoomObjectRefs*) { called = true; });
    engine.Tick(1.0 / 60.0);
    EXPECT_FALSE(called);
}

TEST_F(RoomObjectsTest, AFailedLoadIsLoggedCallsNoOneBackAndALaterRequestLoadsAgain) {
    Room::Settings::ExternalRoomObjects& external = objects->_externalRoomObjects;
    engine.Templates().SetFailing("room/18", true);
    int calls = 0;
    external.LoadObjectByAddress(EnumRoomObject::Plant, *holder, [&](RoomObjectRefs*) { ++calls; });
    engine.Tick(1.0 / 60.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Room object Plant could not be loaded from \"room/18\""));
    EXPECT_TRUE(external._waitLoadingObjects.empty());
    EXPECT_EQ(holder->ChildCount(), 0);

    engine.Templates().SetFailing("room/18", false);
    external.LoadObjectByAddress(EnumRoomObject::Plant, *holder, [&](RoomObjectRefs*) { ++calls; });
    engine.Tick(1.0 / 60.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.Templates().LoadsStarted(), 2);
}

} // namespace
