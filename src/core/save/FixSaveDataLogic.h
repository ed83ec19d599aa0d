// The save JSON layer's work: reads a save text into a root and writes a root into its save text (the
// record forms of platform/json/Fields.h), with hooks before and after either direction for the save
// fixers, and hands the last written text to the savers once per update. Runs before every feature that
// loads or saves.
#pragma once

#include "core/save/DeserializationResult.h"
#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/json/JsonText.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform::json::detail {
class Tape;
}

namespace FixSaveData {

class FixSaveDataLogic : public framework::UpdateSystem, public ISaveJsonLayer {
    EXECUTION_ORDER(framework::Priority::VeryHigh)

public:
    using StoredData = SaveAndLoadData::Data::StoredData;

    // Hooks in subscription order. The read text's tree is none for an empty text; the root is none for an
    // empty text or {}.
    framework::Event<const DeserializationResult&> OnBeforeDeserialize;
    framework::Event<StoredData*, const DeserializationResult&> OnAfterDeserialized;
    framework::Event<StoredData&> OnBeforeSerialize;
    framework::Event<const std::string&> OnSerialized;

    // The root of the read in progress or last finished; none while a read starts.
    StoredData* Data() const { return _data.get(); }

    // The root of a save text (either text form). A text that is not JSON or whose top level is not an
    // object is logged as an error and reads as none, with the reason in error when given. Values of the
    // wrong type are logged and keep their start values (the reason is in error as well); an exception from a hook is
    // logged and the root read so far is kept.
    std::shared_ptr<StoredData> Read(const std::string& json, std::string* error = nullptr) override;
    // The save text of the root after the write hooks.
    std::string Serialize(StoredData& data) override;
    // Writes the root's save text for the next handover; a later write before the handover replaces it.
    void PrepareFixedJson(StoredData& data);
    // The same with the text written on the engine's worker from a copy of the root's values; handed over at
    // the first update that finds it written (the hooks after a write run then).
    void PrepareFixedJsonInBackground(StoredData& data) override;
    // Hands the written text over now, if there is one; one still being written is waited for.
    void HandOver() override { HandOver(true); }
    // Runs the write hooks before a write on the root and returns what writes the save text of a copy of
    // its values, on any thread; the hooks after the write run when the text is back (Made).
    std::function<std::string()> SerializeLater(StoredData& data) override;
    void Made(const std::string& json) override { OnSerialized.Invoke(json); }
    bool HasPrepared() const override { return _preparingInProgress || !_json.empty() || _writing; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override { HandOver(false); }

private:
    framework::Inject<FixSaveDataFeature> _fixSaveData{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Connection _onPrepare;

    void HandOver(bool waitForWorker);
    // The facade's form of the save root; none is logged once.
    const SaveAndLoadData::IStoredDataForm* Form();
    // A text of a newer save format than this build's (written by a newer version of the game) marks the
    // facade so that nothing is saved over it.
    void CheckFormatVersion(const platform::json::detail::Tape* tape, const platform::json::Tree& tree);
    // Adds this build's save format version to a save text.
    static void StampFormatVersion(std::string& text);

    std::string _json;
    bool _preparingInProgress = false;
    // A text being written on a worker.
    struct Writing {
        std::mutex mutex;
        std::condition_variable written;
        bool done = false;
        std::string text;
        std::exception_ptr error;
    };
    std::shared_ptr<Writing> _writing;
    std::shared_ptr<StoredData> _data;
    bool _missingFormLogged = false;
};

} // namespace FixSaveData
