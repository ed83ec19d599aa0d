// The save JSON layer as the loaders and the saver call it: reading a save text into a root, writing a root
// into its save text, and the notice that a written text is ready to be stored. The work is done by
// FixSaveDataLogic, which implements ISaveJsonLayer below (found by injection), and by the save fixers that
// hook into it; asked with no such logic on the scene, an operation logs once and answers none or nothing. A
// written text is handed to the savers in the layer's next update, so a save request never writes in the same
// call; HandOverPreparedJson is for the moments after which no update may come (the app paused or quitting).
#pragma once

#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/cloud/CloudText.h"

#include <functional>
#include <memory>
#include <string>

namespace SaveAndLoadData {
class IStoredDataForm;
namespace Data {
struct StoredData;
}
} // namespace SaveAndLoadData

namespace FixSaveData {

// The layer's work as the facade asks for it (implemented by FixSaveDataLogic); the facade's members below
// tell what each does.
class ISaveJsonLayer {
public:
    using StoredData = SaveAndLoadData::Data::StoredData;

    virtual std::shared_ptr<StoredData> Read(const std::string& json, std::string* error) = 0;
    virtual std::string Serialize(StoredData& data) = 0;
    virtual void HandOver() = 0;
    virtual void PrepareFixedJsonInBackground(StoredData& data) = 0;
    virtual std::function<std::string()> SerializeLater(StoredData& data) = 0;
    virtual void Made(const std::string& json) = 0;
    virtual bool HasPrepared() const = 0;

protected:
    ~ISaveJsonLayer() = default;
};

class FixSaveDataFeature : public framework::SingleBehaviour {
public:
    using StoredData = SaveAndLoadData::Data::StoredData;

    // How the whole root is read, written and copied, set by the save's builder (game/save/StoredDataForm.h).
    // Without it no text is read into a root and none is written, and the layer says so once in the log.
    const SaveAndLoadData::IStoredDataForm* form = nullptr;

    // A write of the root's save text is asked for; the layer's logic listens.
    framework::Event<StoredData&> OnPrepareFixedJson;
    // A written text, handed over; the saver listens (and shares it with the cloud write, not copied).
    framework::Event<const platform::CloudText&> OnFixedJsonPrepared;

    // The root read from a save text with the fixers applied; none for an empty text, {} or an unreadable
    // text (then error, when given, says why), and none without a reader. A text with values of the wrong
    // type reads as a root with those fields at their start values, and the reason in error: a root with
    // error set did not load whole.
    std::shared_ptr<StoredData> GetFixedData(const std::string& json, std::string* error = nullptr) const;
    // Writes the root's save text for the next handover.
    void PrepareFixedJson(StoredData& data);
    // The same, with only the copy of the root's values taken here: the text is written on a worker and
    // handed over at the first update that finds it written, before any later text (a later write replaces
    // it). Written at once without the layer's worker.
    void PrepareFixedJsonInBackground(StoredData& data);
    // Announces a written text to the savers.
    void FixedJsonPrepared(const platform::CloudText& json);
    // The save text the root would be written as now, without handing it over (developer dumps).
    std::string GetFixedJson(StoredData& data) const;
    // Hands a written text over at once instead of in the next update.
    void HandOverPreparedJson();

    // The root's save text for a write off the main thread: the hooks before a write run now, on the root;
    // the maker that comes back writes the text of a copy of the root's values that shares nothing with it,
    // so it may run on any thread while the game goes on. None without the layer or without the form.
    std::function<std::string()> JsonMaker(StoredData& data);
    // A text a maker wrote, back on the main thread: the hooks after a write run.
    void JsonMade(const std::string& json);
    // A written text waits for its handover (it goes to the savers before any later one).
    bool HasPreparedJson() const;

private:
    ISaveJsonLayer* Layer(const char* operation) const {
        return _missing.Find(_layer, operation, "FixSaveData::ISaveJsonLayer", this);
    }

    framework::Inject<ISaveJsonLayer> _layer{this};
    framework::MissingImplementation _missing{"FixSaveDataFeature"};
};

} // namespace FixSaveData
