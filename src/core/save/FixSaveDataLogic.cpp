#include "core/save/FixSaveDataLogic.h"

#include "core/save/IStoredDataForm.h"
#include "core/save/StoredData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/json/Tape.h"
#include "platform/json/Utf8Repair.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace FixSaveData {

void FixSaveDataLogic::OnAwake() {
    if (!_fixSaveData)
        return;
    _onPrepare = _fixSaveData->OnPrepareFixedJson.Subscribe([this](StoredData& data) { PrepareFixedJson(data); });
}

void FixSaveDataLogic::OnDestroyed() {
    _onPrepare.Disconnect();
}

const SaveAndLoadData::IStoredDataForm* FixSaveDataLogic::Form() {
    const SaveAndLoadData::IStoredDataForm* form = _fixSaveData ? _fixSaveData->form : nullptr;
    if (!form && !_missingFormLogged) {
        _missingFormLogged = true;
        platform::Log::Error("The save JSON layer has no form for the save root: no save text is read or written",
                             this);
    }
    return form;
}

std::shared_ptr<FixSaveDataLogic::StoredData> FixSaveDataLogic::Read(const std::string& json, std::string* error) {
    _data.reset();
    const SaveAndLoadData::IStoredDataForm* form = Form();
    if (!form) {
        if (error)
            *error = "the save root has no form";
        return nullptr;
    }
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
    // A byte that is not UTF-8 (a damaged string) costs only its character: it reads as U+FFFD and the rest
    // of the text loads. The text did not load whole, so the original is kept aside by the caller.
    std::string repaired;
    size_t repairedBytes = 0;
    if (!onTape) {
        repaired = json;
        repairedBytes = platform::json::RepairUtf8(repaired);
        if (repairedBytes) {
            stripped = platform::json::StripWhitespace(repaired);
            onTape = tape.Build(stripped);
        }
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
    CheckFormatVersion(onTape ? &tape : nullptr, tree);
    std::string repairNote;
    if (repairedBytes) {
        repairNote = fmt::format("{0} byte sequences that are not UTF-8 read as U+FFFD", repairedBytes);
        platform::Log::Error(fmt::format("Save text holds {0}", repairNote), this);
        if (error)
            *error = repairNote;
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
            const bool whole = onTape ? form->Read(tape, *root, &complaints) : form->Read(tree, *root, &complaints);
            if (!whole) {
                platform::Log::Error(fmt::format("Save text holds values of the wrong type: {0}", complaints), this);
                // The root is still returned; the reason tells the caller the text did not load whole.
                if (error)
                    *error = (repairNote.empty() ? "" : repairNote + "; ") + "values of the wrong type: " + complaints;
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

void FixSaveDataLogic::CheckFormatVersion(const platform::json::detail::Tape* tape, const platform::json::Tree& tree) {
    using SaveAndLoadData::SaveAndLoadDataFeature;
    int64_t version = 0;
    if (tape) {
        const uint32_t at = tape->FindMember(0, SaveAndLoadDataFeature::SaveFormatVersionKey);
        if (at != platform::json::detail::Tape::None &&
            tape->At(at).kind == platform::json::detail::Tape::Kind::Number) {
            const auto number = tape->NumberOf(tape->At(at));
            version = number.type == platform::json::detail::Tape::Number::Type::Signed ? number.signedValue
                      : number.type == platform::json::detail::Tape::Number::Type::Unsigned
                          ? static_cast<int64_t>(std::min<uint64_t>(number.unsignedValue, INT64_MAX))
                          : static_cast<int64_t>(std::clamp(number.floating, 0.0, 9.0e18));
        }
    } else if (tree.is_object()) {
        const auto found = tree.find(SaveAndLoadDataFeature::SaveFormatVersionKey);
        if (found != tree.end() && found->is_number())
            version = found->is_number_float() ? static_cast<int64_t>(std::clamp(found->get<double>(), 0.0, 9.0e18))
                                               : found->get<int64_t>();
    }
    if (version <= SaveAndLoadDataFeature::SaveFormatVersion)
        return;
    platform::Log::Error(fmt::format("Save text is of format version {0}, newer than this game's {1}: it was written "
                                     "by a newer version of the game and is not saved over",
                                     version, SaveAndLoadDataFeature::SaveFormatVersion),
                         this);
    if (SaveAndLoadDataFeature* facade = _saveAndLoadData.Get())
        facade->saveFromNewerVersion = true;
}

void FixSaveDataLogic::StampFormatVersion(std::string& text) {
    // The version goes last, so the members keep the root's declared order.
    if (text.size() < 2 || text.back() != '}')
        return;
    const std::string member = fmt::format("\"{0}\":{1}", SaveAndLoadData::SaveAndLoadDataFeature::SaveFormatVersionKey,
                                           SaveAndLoadData::SaveAndLoadDataFeature::SaveFormatVersion);
    text.insert(text.size() - 1, text.size() == 2 ? member : "," + member);
}

std::string FixSaveDataLogic::Serialize(StoredData& data) {
    const SaveAndLoadData::IStoredDataForm* form = Form();
    if (!form)
        return {};
    OnBeforeSerialize.Invoke(data);
    std::string text = form->ToSaveJson(data);
    StampFormatVersion(text);
    OnSerialized.Invoke(text);
    return text;
}

std::function<std::string()> FixSaveDataLogic::SerializeLater(StoredData& data) {
    const SaveAndLoadData::IStoredDataForm* form = Form();
    // No maker at all: one that made an empty text would have the saver store "" over the player's save.
    if (!form)
        return {};
    OnBeforeSerialize.Invoke(data);
    auto copy = std::make_shared<const StoredData>(form->Copy(data));
    return [copy, form] {
        std::string text = form->ToSaveJson(*copy);
        StampFormatVersion(text);
        return text;
    };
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
    if (!make) {
        _writing.reset();
        return;
    }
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
    // The facade keeps the text as the last one written, and the savers are handed that one (no copy of a
    // whole save text on the main thread).
    std::string text = std::move(_json);
    _json.clear();
    if (!_saveAndLoadData) {
        if (_fixSaveData)
            _fixSaveData->FixedJsonPrepared(platform::CloudText(std::move(text)));
        return;
    }
    _saveAndLoadData->KeepLastText(std::move(text));
    if (_fixSaveData)
        _fixSaveData->FixedJsonPrepared(_saveAndLoadData->json);
}

} // namespace FixSaveData
