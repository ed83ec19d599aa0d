/*
 * Adds a runner command that writes the current save to a file. The command asks for the save
 * system when it runs, has CurrentSaveText build the whole text in memory, and opens the file
 * last.
 */
#include "core/save/SaveScriptCommands.h"

#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

#include "platform/core/Engine.h"
#include "platform/runner/ScriptRunner.h"

#include <fstream>

namespace SaveAndLoadData {

bool CurrentSaveText(const SaveSystem& save, std::string& text, std::string& error) {
    SaveAndLoadDataFeature* facade = save.facade;
    FixSaveData::FixSaveDataFeature* layer = save.layer;
    if (!facade || !layer || !facade->data) {
        error = "the save system is not running";
        return false;
    }
    // Must come before the copy: root fields changed afterwards would not reach it.
    facade->PrepareData();
    // A shallow copy takes the stamps, so the dump leaves the live root as it was.
    Data::StoredData root = *facade->data;
    facade->StampForSave(root);
    text = layer->GetFixedJson(root);
    return true;
}

void RegisterSaveScriptCommands(platform::ScriptRunner& runner, std::function<SaveSystem()> save) {
    runner.RegisterCommand("dump-save", [save = std::move(save)](const std::vector<std::string>& args,
                                                                 std::string& error) {
        if (args.size() != 1) {
            error = "usage: dump-save FILE.json";
            return false;
        }
        std::string text;
        // Calling an empty std::function would throw; the default SaveSystem's null pointers give
        // the "not running" error instead.
        if (!CurrentSaveText(save ? save() : SaveSystem{}, text, error))
            return false;
        // Truncates an existing file, so it is opened only once the text exists.
        std::ofstream file(args[0], std::ios::binary | std::ios::trunc);
        if (!(file << text)) {
            error = "cannot write '" + args[0] + "'";
            return false;
        }
        return true;
    });
}

} // namespace SaveAndLoadData
