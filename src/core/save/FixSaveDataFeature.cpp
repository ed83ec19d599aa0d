/*
 * Passes save JSON work on in two ways: PrepareFixedJson and FixedJsonPrepared raise events, while
 * the other operations call the injected layer directly. The layer is looked up on each call, and
 * without one a caller gets null, an empty string, an empty function or false.
 */
#include "core/save/FixSaveDataFeature.h"

#include "core/save/StoredData.h"

namespace FixSaveData {

std::shared_ptr<FixSaveDataFeature::StoredData> FixSaveDataFeature::GetFixedData(const std::string& json,
                                                                                 std::string* error) const {
    ISaveJsonLayer* layer = Layer("GetFixedData");
    return layer ? layer->Read(json, error) : nullptr;
}

void FixSaveDataFeature::PrepareFixedJson(StoredData& data) {
    // Raised without the Layer lookup, so a missing layer is not reported from here.
    OnPrepareFixedJson.Invoke(data);
}

void FixSaveDataFeature::PrepareFixedJsonInBackground(StoredData& data) {
    if (ISaveJsonLayer* layer = Layer("PrepareFixedJsonInBackground"))
        layer->PrepareFixedJsonInBackground(data);
}

void FixSaveDataFeature::FixedJsonPrepared(const platform::CloudText& json) {
    OnFixedJsonPrepared.Invoke(json);
}

std::string FixSaveDataFeature::GetFixedJson(StoredData& data) const {
    ISaveJsonLayer* layer = Layer("GetFixedJson");
    return layer ? layer->Serialize(data) : std::string();
}

void FixSaveDataFeature::HandOverPreparedJson() {
    if (ISaveJsonLayer* layer = Layer("HandOverPreparedJson"))
        layer->HandOver();
}

std::function<std::string()> FixSaveDataFeature::JsonMaker(StoredData& data) {
    ISaveJsonLayer* layer = Layer("JsonMaker");
    // Test the returned maker before calling it: without a layer it is an empty std::function, and
    // calling that throws std::bad_function_call.
    return layer ? layer->SerializeLater(data) : std::function<std::string()>();
}

void FixSaveDataFeature::JsonMade(const std::string& json) {
    if (ISaveJsonLayer* layer = Layer("JsonMade"))
        layer->Made(json);
}

bool FixSaveDataFeature::HasPreparedJson() const {
    ISaveJsonLayer* layer = Layer("HasPreparedJson");
    return layer && layer->HasPrepared();
}

} // namespace FixSaveData
