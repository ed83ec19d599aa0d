// A full-size main board for the board's benchmarks: the game's scene with our packaged settings and no
// start layout, the pools ready, and helpers that fill the board with a fixed pattern and clear it.
#pragma once

#include "items/BoardBuilder.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemsSettings.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/ObjectPoolLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <memory>

namespace benchboard {

using namespace Items;
using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

inline constexpr EnumItemType Chains[] = {EnumItemType::Elixir, EnumItemType::Herb, EnumItemType::MagicMushroom};

// Cell i of a full board holds this item.
inline ItemTypeAndLevel ItemOfCell(int i) {
    // Type and level cycle separately, so the pattern repeats after 21 cells: cell 8 holds a
    // MagicMushroom of level 2, cell 21 an Elixir of level 1 like cell 0.
    return {Chains[i % 3], 1 + i % 7};
}

class Board {
public:
    // Follows the game's start order: framework handler, then scene, then object pools. The log
    // stays off until the destructor turns it on again.
    Board() {
        platform::Log::SetEnabled(false);
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Game", [](platform::Scene& scene) {
            Settings::ItemsSettings settings = Settings::ItemsSettings::FromPackage(platform::PackagedData());
            // Without its start cells the main board begins empty, so its items come from
            // QueueFullBoard.
            settings.fields[EnumField::Main].startCells.clear();
            BuildBoard(scene, settings);
        });
        engine.LoadScene("Game");
        framework::ObjectPoolLogic::Initialize(engine);
        Frames(3);
        items = engine.FindObjectOfType<Logic::ItemsFeature>(true);
    }
    ~Board() { platform::Log::SetEnabled(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0 / 60.0);
            // Waiting for the pool in each frame keeps background work from spilling into a later
            // one, which would make measurements vary.
            engine.Pool().WaitIdle();
        }
    }
    // Cells go row by row: with a width of 7, cell 9 is column 2, row 1. No frame is run here, so
    // the caller advances the board with Frames.
    void QueueFullBoard() {
        const int width = items->settings.gridSize.x;
        for (int i = 0; i < width * items->settings.gridSize.y; ++i) {
            auto data = std::make_shared<Data::ItemData>(
                ItemOfCell(i), EnumField::Main, Common::Vec2Int(i % width, i / width), EnumItemAccessState::Opened);
            items->AddItemInSpawnOrder(
                std::make_shared<Data::ItemSpawnData>(data, Data::EnumItemSpawnReason::Generator, 0.0f));
        }
    }
    void Clear() {
        // The loop walks the array taken here and does not read the feature's field again while
        // items are being destroyed.
        const Logic::ItemsFeature::ItemViewsArray all = items->items;
        for (Refs::ItemRefs* view : *all)
            items->DestroyItem(view, 0.0f);
        Frames(1);
    }

    platform::Engine engine;
    // Not owned: it points into the scene the engine runs, and is looked up once at the end of the
    // constructor.
    Logic::ItemsFeature* items = nullptr;
};

} // namespace benchboard
