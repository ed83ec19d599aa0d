#include "core/save/FixSaveDataLogic.h"

#include "core/save/StoredData.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/json/RecordCopy.h"

#include <fmt/format.h>

namespace FixSaveData {

void FixSaveDataLogic::OnAwake() {
    if (!_fixSaveData)
        return;
    _fixSaveData->OnGetFixedData = [this](const std::string& json, std::string* error) { return Read(json, error); };
    _onPrepare = _fixSaveData->OnPrepareFixedJson.Subscribe([this](StoredData& data) { PrepareFixedJson(data); });
    _fixSaveData->OnGetFixedJson = [this](StoredData& data) { return Serialize(data); };
    _fixSaveData->OnHandOverPreparedJson = [this] { HandOver(); };
    _fixSaveData->OnGetJsonMaker = [this](StoredData& data) { return SerializeLater(data); };
    _fixSaveData->OnJsonMade = [this](const std::string& json) { Made(json); };
    _fixSaveData->OnHasPreparedJson = [this] { return HasPrepared(); };
}

void FixSaveDataLogic::OnDestroyed() {
    _onPrepare.Disconnect();
    if (FixSaveDataFeature* feature = _fixSaveData.Get()) {
        feature->OnGetFixedData = nullptr;
        feature->OnGetFixedJson = nullptr;
        feature->OnHandOverPreparedJson = nullptr;
        feature->OnGetJsonMaker = nullptr;
        feature->OnJsonMade = nullptr;
        feature->OnHasPreparedJson = nullptr;
    }
}

std::shared_ptr<FixSaveDataLogic::StoredData> FixSaveDataLogic::Read(const std::string& json, std::string* error) {
    _data.reset();
    platform::json::Tree tree;
    std::string reason;
    if (!platform::json::Parse(platform::json::StripWhitespace(json), tree, &reason)) {
        reason = "not valid JSON: " + reason;
    } else if (!tree.is_null() && !tree.is_object()) {
        reason = "its top level is not an object";
    }
    if (!reason.empty()) {
        platform::Log::Error(fmt::format("Save text could not be read, {0}", reason), this);
        if (error)
            *error = reason;
        return nullptr;
    }

    try {
        OnBeforeDeserialize.Invoke(tree);
        if (platform::json::HasMembers(tree)) {
            auto root = std::make_shared<StoredData>();
            std::string complaints;
            if (!platform::json::FromTree(tree, *root, &complaints)) {
                platform::Log::Error(fmt::format("Save text holds values of the wrong type: {0}", complaints), this);
                // The root is still returned; the reason tells the caller the text did not load whole.
                if (error)
                    *error = "values of the wrong type: " + complaints;
            }
            _data = std::move(root);
        }
        if (OnAfterDeserialized.HasSubscribers()) {
            const DeserializationResult result(&tree);
            OnAfterDeserialized.Invoke(_data.get(), result);
        }
    } catch (const std::exception& e) {
        // A fixer's fault must not cost the player the save: the root as read so far is used.
        platform::Log::Exception(e, this);
    }
    return _data;
}

std::string FixSaveDataLogic::Serialize(StoredData& data) {
    OnBeforeSerialize.Invoke(data);
    std::string text = platform::json::ToSaveJson(data);
    OnSerialized.Invoke(text);
    return text;
}

std::function<std::string()> FixSaveDataLogic::SerializeLater(StoredData& data) {
    OnBeforeSerialize.Invoke(data);
    auto copy = std::make_shared<const StoredData>(platform::json::CopyRecord(data));
    return [copy] { return platform::json::ToSaveJson(*copy); };
}

void FixSaveDataLogic::PrepareFixedJson(StoredData& data) {
    _preparingInProgress = true;
    try {
        _json = Serialize(data);
    } catch (...) {
        _preparingInProgress = false;
        throw;
    }
    _preparingInProgress = false;
}

void FixSaveDataLogic::HandOver() {
    if (_preparingInProgress || _json.empty())
        return;
    // Emptied before the savers hear of it, so a write they start meanwhile is kept for the next handover.
    const std::string text = std::move(_json);
    _json.clear();
    if (_saveAndLoadData)
        _saveAndLoadData->json = text;
    if (_fixSaveData)
        _fixSaveData->FixedJsonPrepared(text);
}

} // namespace FixSaveData
