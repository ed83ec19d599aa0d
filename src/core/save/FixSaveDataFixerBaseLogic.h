// The base of every save fixer: a component that repairs a save while it is read or written, through four
// hooks of the save JSON layer that do nothing here. A fixer overrides the hooks it needs; it finds the
// layer through the locator when it wakes and subscribes them in this order: after a read, after a write,
// before a read, before a write. Fixers run in the order in which they woke.
#pragma once

#include "core/save/DeserializationResult.h"
#include "core/save/FixSaveDataLogic.h"
#include "framework/Event.h"
#include "framework/Inject.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"
#include "platform/json/JsonText.h"

#include <string>

namespace SaveAndLoadData::Data {
struct StoredData;
}

namespace FixSaveData {

class FixSaveDataLogic;

class FixSaveDataFixerBaseLogic : public framework::SingleBehaviour {
    EXECUTION_ORDER(framework::Priority::VeryHigh)

public:
    using StoredData = SaveAndLoadData::Data::StoredData;

    // The root of the read in progress or last finished; none without the layer.
    StoredData* Data() const;

    // The text about to be read (its tree is result.DeserializedObject()).
    virtual void OnBeforeDeserialize(const DeserializationResult& text);
    // data is the very root the reader's caller receives (none for an empty text or {}).
    virtual void AfterDeserialized(StoredData* data, const DeserializationResult& result);
    virtual void AfterSerialized(const std::string& json);
    // Not a hook a fixer can take over: saves are written as they are.
    void OnBeforeSerialize(StoredData& data);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<FixSaveDataLogic> _saveDataLogic{this};
    framework::Connection _afterDeserialized;
    framework::Connection _afterSerialized;
    framework::Connection _beforeDeserialize;
    framework::Connection _beforeSerialize;
};

} // namespace FixSaveData
