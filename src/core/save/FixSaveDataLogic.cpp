#include "core/save/FixSaveDataLogic.h"

#include "core/save/StoredData.h"

#include "platform/core/Engine.h"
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
    _fixSaveData->OnPrepareFixedJsonInBackground = [this](StoredData& data) { PrepareFixedJsonInBackground(data); };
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
        feature->OnPrepareFixedJsonInBackground = nullptr;
    }
}

std::shared_ptr<FixSaveDataLogic::StoredData> FixSaveDataLogic::Read(const std::string& json, std::string* error) {
    _data.reset();
    // The text is read once: cut into a token tape that the root is filled from and the fixers look into. A
    // text the tape does not take (malformed, or beyond its limits) goes to the tree reader, which gives the
    // reason or reads what the tape could not.
    platform::json::detail::TapeLease lease;
    platform::json::detail::Tape& tape = *lease;
    std::string stripped;
    bool onTape = tape.Build(json);
    if (!onTape) {
        stripped = platform::json::StripWhitespace(json);
        onTape = tape.Build(stripped);
    }
    platform::json::Tree tree;
    std::string reason;
    if (onTape) {
        const auto top = tape.At(0).kind;
        if (top != platform::json::detail::Tape::Kind::Null && top != platform::json::detail::Tape::Kind::Object)
            reason = "its top level is not an object";
    } else if (!platform::json::Parse(stripped, tree, &reason)) {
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
        const DeserializationResult result = onTape ? DeserializationResult(tape) : DeserializationResult(&tree);
        OnBeforeDeserialize.Invoke(result);
        const bool hasMembers =
            onTape ? tape.At(0).kind == platform::json::detail::Tape::Kind::Object && tape.At(0).length > 0
                   : platform::json::HasMembers(tree);
        if (hasMembers) {
            auto root = std::make_shared<StoredData>();
            std::string complaints;
            const bool whole = onTape ? platform::json::detail::FromTape(tape, *root, &complaints)
                                      : platform::json::FromTree(tree, *root, &complaints);
            if (!whole) {
                platform::Log::Error(fmt::format("Save text holds values of the wrong type: {0}", complaints), this);
                // The root is still returned; the reason tells the caller the text did not load whole.
                if (error)
                    *error = "values of the wrong type: " + complaints;
            }
            _data = std::move(root);
        }
        if (OnAfterDeserialized.HasSubscribers())
            OnAfterDeserialized.Invoke(_data.get(), result);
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
    // This text is newer than one still being written on the worker, which is dropped.
    _writing.reset();
    _preparingInProgress = true;
    try {
        _json = Serialize(data);
    } catch (...) {
        _preparingInProgress = false;
        throw;
    }
    _preparingInProgress = false;
}

void FixSaveDataLogic::PrepareFixedJsonInBackground(StoredData& data) {
    std::function<std::string()> make = SerializeLater(data);
    // Replaces any text not yet handed over, as a second write in one frame does.
    _json.clear();
    auto writing = std::make_shared<Writing>();
    _writing = writing;
    GetEngine().Pool().Queue([make = std::move(make), writing] {
        std::string text;
        std::exception_ptr error;
        try {
            text = make();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(writing->mutex);
        writing->text = std::move(text);
        writing->error = error;
        writing->done = true;
        writing->written.notify_all();
    });
}

void FixSaveDataLogic::HandOver(bool waitForWorker) {
    if (_writing && !_preparingInProgress) {
        const std::shared_ptr<Writing> writing = _writing;
        std::unique_lock lock(writing->mutex);
        if (!writing->done && !waitForWorker)
            return;
        writing->written.wait(lock, [&] { return writing->done; });
        _writing.reset();
        if (writing->error) {
            lock.unlock();
            try {
                std::rethrow_exception(writing->error);
            } catch (const std::exception& e) {
                platform::Log::Exception(e, this);
            } catch (...) {
                platform::Log::Exception("The save text could not be written", this);
            }
            return;
        }
        _json = std::move(writing->text);
        lock.unlock();
        Made(_json);
    }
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
