// Shared by the board tests: a headless engine on a manual clock with a fresh data folder, the framework
// started and a seeded random source behind the game's random helpers; a game scene holding the board built
// from settings made in the test (and, when asked, the save system, the entry point and the clock before
// it, as the game builds them); frame helpers that wait for the injection pass a frame queued; and a
// recorder of the board's events, in the order they were raised.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemSpawnReason.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemsSettings.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boardtest {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemSpawnReason;
using Items::Data::EnumItemType;
using Items::Data::ItemData;
using Items::Data::ItemTypeAndLevel;
using Items::Logic::ItemsFeature;
using Items::Refs::ItemRefs;

// 2026-12-26 08:00:00 UTC.
int64_t StartTicks();

// An item chain on the main board with one picture name per level ("item_" + id).
Items::Settings::ItemSettings Chain(EnumItemType type, const std::string& id, int32_t maxLevel);

// Settings of a small board: Apple and Herb chains of five levels, and a Caldron generator whose level 1
// has cooldowns of 60 and 120 minutes, quantities 3, 2 and 4 and two quantity groups in its first cooldown
// group. No problems for the validator.
Items::Settings::ItemsSettings SmallSettings(int width, int rows);

struct BoardSceneOptions {
    // The save system, the entry point, the clock and the player's experience, built before the board as the
    // game does.
    bool withSave = false;
    // The pools of the framework, as the game starts them after the first scene.
    bool withPools = false;
    // Builds further objects before the board (the cloud account, for one).
    std::function<void(platform::Scene&)> before = nullptr;
};

// Vetoes and claims a test puts on the board, each answering with the function it was given; they stay on
// the board until Clear or the end of the test.
class TestVetoes {
public:
    using ItemDataPtr = ItemsFeature::ItemDataPtr;

    void Generate(ItemsFeature& items, std::function<bool(ItemRefs*)> answer);
    void Match(ItemsFeature& items, std::function<bool(const ItemDataPtr&, const ItemDataPtr&, bool)> answer);
    void Claim(ItemsFeature& items, std::function<bool(ItemRefs*)> answer);
    void Clear();

private:
    struct Listener : Items::Logic::IGenerateVeto, Items::Logic::IMatchVeto, Items::Logic::IDropClaim {
        std::function<bool(ItemRefs*)> onItem;
        std::function<bool(const ItemDataPtr&, const ItemDataPtr&, bool)> onPair;
        bool AllowsGenerate(ItemRefs* generator) override { return onItem(generator); }
        bool ClaimsDrop(ItemRefs* released) override { return onItem(released); }
        bool AllowsMatch(const ItemDataPtr& a, const ItemDataPtr& b, bool isShakeCheck) override {
            return onPair(a, b, isShakeCheck);
        }
    };
    struct Kept {
        std::unique_ptr<Listener> listener;
        framework::Connection connection;
    };
    Listener& Keep(std::function<framework::Connection(Listener&)> add);

    std::vector<Kept> _kept;
};

class BoardTest : public ::testing::Test {
protected:
    BoardTest();
    ~BoardTest() override;

    // Builds the scene, loads it and runs the two frames after which its first batch has woken and started.
    void Start(Items::Settings::ItemsSettings settings, BoardSceneOptions options = {});
    void Frame(double seconds = 1.0 / 60.0);
    void Frames(int count);

    ItemsFeature& Items() const;
    SaveAndLoadData::SaveAndLoadDataFeature& Save() const;
    // Queues an item for a cell of the main board.
    std::shared_ptr<ItemData> Queue(EnumItemType type, int32_t level, Common::Vec2Int cell,
                                    EnumItemAccessState state = EnumItemAccessState::Opened,
                                    EnumItemSpawnReason reason = EnumItemSpawnReason::Generator);
    ItemRefs* ViewAt(Common::Vec2Int cell, EnumField field = EnumField::Main) const;
    // Every live view per cell: no two may share one.
    std::vector<std::string> Occupancy(EnumField field = EnumField::Main) const;

    TempFolder folder;
    platform::Engine engine;
    platform::LogCapture log;
    platform::Random random{20261226};
    TestVetoes vetoes;
};

// The board's events as "Event(argument)" lines, in the order raised.
class EventRecorder {
public:
    explicit EventRecorder(ItemsFeature& items);

    std::vector<std::string> lines;

private:
    std::vector<framework::Connection> _connections;
};

} // namespace boardtest
