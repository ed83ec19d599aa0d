// The save JSON layer as the loaders and the saver call it: reading a save text into a root, writing a root
// into its save text, and the notice that a written text is ready to be stored. The work is done by
// FixSaveDataLogic, which answers the slots below, and by the save fixers that hook into it. A written text
// is handed to the savers in the layer's next update, so a save request never writes in the same call;
// HandOverPreparedJson is for the moments after which no update may come (the app paused or quitting).
#pragma once

#include "framework/Event.h"

#include "framework/SingleBehaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace SaveAndLoadData::Data {
struct StoredData;
}

namespace FixSaveData {

class FixSaveDataFeature : public framework::SingleBehaviour {
public:
    using StoredData = SaveAndLoadData::Data::StoredData;

    // Answered by FixSaveDataLogic. A text that is not JSON, or whose top level is not an object, reads as
    // none with the reason in error (and in the log); a text with values of the wrong type reads as a root
    // with those fields at their start values, and the reason in error too.
    std::function<std::shared_ptr<StoredData>(const std::string& json, std::string* error)> OnGetFixedData;
    std::function<std::string(StoredData& data)> OnGetFixedJson;
    std::function<void()> OnHandOverPreparedJson;
    framework::Event<StoredData&> OnPrepareFixedJson;
    std::function<void(StoredData& data)> OnPrepareFixedJsonInBackground;
    // A written text, handed over; the saver listens.
    framework::Event<const std::string&> OnFixedJsonPrepared;
    std::function<std::function<std::string()>(StoredData& data)> OnGetJsonMaker;
    std::function<void(const std::string& json)> OnJsonMade;
    std::function<bool()> OnHasPreparedJson;

    // The root read from a save text with the fixers applied; none for an empty text, {} or an unreadable
    // text (then error, when given, says why), and none without a reader. A root with error set did not
    // load whole.
    std::shared_ptr<StoredData> GetFixedData(const std::string& json, std::string* error = nullptr) const;
    // Writes the root's save text for the next handover.
    void PrepareFixedJson(StoredData& data);
    // The same, with only the copy of the root's values taken here: the text is written on a worker and
    // handed over at the first update that finds it written, before any later text (a later write replaces
    // it). Written at once without the layer's worker.
    void PrepareFixedJsonInBackground(StoredData& data);
    // Announces a written text to the savers.
    void FixedJsonPrepared(const std::string& json);
    // The save text the root would be written as now, without handing it over (developer dumps).
    std::string GetFixedJson(StoredData& data) const;
    // Hands a written text over at once instead of in the next update.
    void HandOverPreparedJson();

    // The root's save text for a write off the main thread: the hooks before a write run now, on the root;
    // the maker that comes back writes the text of a copy of the root's values that shares nothing with it,
    // so it may run on any thread while the game goes on. None without the layer.
    std::function<std::string()> JsonMaker(StoredData& data);
    // A text a maker wrote, back on the main thread: the hooks after a write run.
    void JsonMade(const std::string& json);
    // A written text waits for its handover (it goes to the savers before any later one).
    bool HasPreparedJson() const;
};

} // namespace FixSaveData
