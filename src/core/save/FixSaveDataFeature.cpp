#include "core/save/FixSaveDataFeature.h"

#include "core/save/StoredData.h"

namespace FixSaveData {

std::shared_ptr<FixSaveDataFeature::StoredData> FixSaveDataFeature::GetFixedData(const std::string& json,
                                                                                 std::string* error) const {
    if (!OnGetFixedData)
        return nullptr;
    return OnGetFixedData(json, error);
}

void FixSaveDataFeature::PrepareFixedJson(StoredData& data) {
    OnPrepareFixedJson.Invoke(data);
}

void FixSaveDataFeature::PrepareFixedJsonInBackground(StoredData& data) {
    if (OnPrepareFixedJsonInBackground)
        OnPrepareFixedJsonInBackground(data);
    else
        PrepareFixedJson(data);
}

void FixSaveDataFeature::FixedJsonPrepared(const std::string& json) {
    OnFixedJsonPrepared.Invoke(json);
}

std::string FixSaveDataFeature::GetFixedJson(StoredData& data) const {
    return OnGetFixedJson ? OnGetFixedJson(data) : std::string();
}

void FixSaveDataFeature::HandOverPreparedJson() {
    if (OnHandOverPreparedJson)
        OnHandOverPreparedJson();
}

std::function<std::string()> FixSaveDataFeature::JsonMaker(StoredData& data) {
    return OnGetJsonMaker ? OnGetJsonMaker(data) : std::function<std::string()>();
}

void FixSaveDataFeature::JsonMade(const std::string& json) {
    if (OnJsonMade)
        OnJsonMade(json);
}

bool FixSaveDataFeature::HasPreparedJson() const {
    return OnHasPreparedJson && OnHasPreparedJson();
}

} // namespace FixSaveData
