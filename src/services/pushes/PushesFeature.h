// The local notifications' facade: the player's switch, the permission, the starter pack's moment (which
// lets the energy balloon come, and which the shop copies at load) and whether the permission dialog was
// shown; the authored notifications; and the three operations, which PushesLogic carries out: Send schedules
// one notification after a delay (moved out of the night), ClearAll cancels every scheduled and shown one,
// RequestPermission asks the system and keeps its answer.
#pragma once

#include "common/EnumNames.h"

#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pushes {

// Persisted: the numbers never change.
enum class EnumPush { None = 0, EnergyRegainedToFull = 1, LotteryAvailable = 2, LotteryDisappearSoon = 3 };

struct PushSettings {
    EnumPush type = EnumPush::None;
    // Localisation keys.
    std::string title;
    std::string body;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("title", title);
        v("body", body);
    }
};

struct PushesSettings {
    static constexpr const char* Path = "settings/PushesSettings.json";

    std::vector<PushSettings> pushes;

    template <class V> void Fields(V& v) { v("pushes", pushes); }
};

// What PushesLogic does for the facade.
class IPushes {
public:
    virtual ~IPushes() = default;
    virtual void Send(EnumPush type, float delaySeconds) = 0;
    virtual void ClearAll() = 0;
    virtual void RequestPermission() = 0;
};

class PushesFeature : public framework::SingleBehaviour {
public:
    PushesSettings settings;
    bool isDisabled = true;
    bool hasPermission = false;
    bool starterPackShown = false;
    bool pushDialogShown = false;
    int32_t nextPushId = 0;
    IPushes* operations = nullptr;

    void Send(EnumPush type, float delaySeconds) {
        if (operations)
            operations->Send(type, delaySeconds);
    }
    void ClearAll() {
        if (operations)
            operations->ClearAll();
    }
    void RequestPermission() {
        if (operations)
            operations->RequestPermission();
    }
};

} // namespace Pushes

// Names for the developer log.
template <> struct Extensions::EnumNames<Pushes::EnumPush> {
    using E = Pushes::EnumPush;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, EnergyRegainedToFull),
                                                   MERGE_ENUM_NAME(E, LotteryAvailable),
                                                   MERGE_ENUM_NAME(E, LotteryDisappearSoon)};
};
