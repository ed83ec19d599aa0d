/*
 * Gives save fixers their connection to FixSaveDataLogic: OnAwake ties the logic's four events to
 * four virtual hooks, and OnDestroyed unties them. A fixer that overrides either of these two
 * methods must call the base version, or its hooks are not connected or not released.
 */
#include "core/save/FixSaveDataFixerBaseLogic.h"

#include "core/save/FixSaveDataLogic.h"
#include "core/save/StoredData.h"


namespace FixSaveData {

FixSaveDataFixerBaseLogic::StoredData* FixSaveDataFixerBaseLogic::Data() const {
    FixSaveDataLogic* logic = _saveDataLogic.Get();
    return logic ? logic->Data() : nullptr;
}

// The four hooks do nothing by default, so a fixer overrides only those it needs.
void FixSaveDataFixerBaseLogic::OnBeforeDeserialize(const DeserializationResult&) {}

void FixSaveDataFixerBaseLogic::AfterDeserialized(StoredData*, const DeserializationResult&) {}

void FixSaveDataFixerBaseLogic::AfterSerialized(const std::string&) {}

void FixSaveDataFixerBaseLogic::OnBeforeSerialize(StoredData&) {}

void FixSaveDataFixerBaseLogic::OnAwake() {
    FixSaveDataLogic* logic = _saveDataLogic.Get();
    if (!logic)
        return;
    // The lambdas call the hooks virtually, so the derived fixer's override runs.
    _afterDeserialized = logic->OnAfterDeserialized.Subscribe(
        [this](StoredData* data, const DeserializationResult& result) { AfterDeserialized(data, result); });
    _afterSerialized = logic->OnSerialized.Subscribe([this](const std::string& json) { AfterSerialized(json); });
    _beforeDeserialize =
        logic->OnBeforeDeserialize.Subscribe([this](const DeserializationResult& text) { OnBeforeDeserialize(text); });
    _beforeSerialize = logic->OnBeforeSerialize.Subscribe([this](StoredData& data) { OnBeforeSerialize(data); });
}

// The subscriptions capture this and must end before the fixer is gone.
void FixSaveDataFixerBaseLogic::OnDestroyed() {
    _afterDeserialized.Disconnect();
    _afterSerialized.Disconnect();
    _beforeDeserialize.Disconnect();
    _beforeSerialize.Disconnect();
}

} // namespace FixSaveData
