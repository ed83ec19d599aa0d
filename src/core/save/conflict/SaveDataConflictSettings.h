// The authored content of the save-conflict screens: the pictures of the two sides and of the three compared
// values (sprite names of data/sprites.json), and the localisation keys of their texts.
#pragma once

#include <string>

namespace SaveAndLoadData::Settings {

struct SaveDataConflictSettings {
    std::string serverSaveSprite = "save_cloud";
    std::string localSaveSprite = "save_device";
    std::string xpSprite = "star";
    std::string coinsSprite = "coin";
    std::string emeraldsSprite = "gem";
    std::string currentSaveStateLocalizeKey = "current_state";
    std::string deviceSaveLocalizeKey = "device_save";
    std::string cloudSaveLocalizeKey = "cloud_save";
    std::string cloudSaveUnreadableLocalizeKey = "cloud_save_unreadable";
    std::string saveCautionLocalizeKey = "save_caution";
    std::string serverLocalizeKey = "server";
    std::string deviceLocalizeKey = "device";

    template <class V> void Fields(V& v) {
        v("serverSaveSprite", serverSaveSprite);
        v("localSaveSprite", localSaveSprite);
        v("xpSprite", xpSprite);
        v("coinsSprite", coinsSprite);
        v("emeraldsSprite", emeraldsSprite);
        v("currentSaveStateLocalizeKey", currentSaveStateLocalizeKey);
        v("deviceSaveLocalizeKey", deviceSaveLocalizeKey);
        v("cloudSaveLocalizeKey", cloudSaveLocalizeKey);
        v("cloudSaveUnreadableLocalizeKey", cloudSaveUnreadableLocalizeKey);
        v("saveCautionLocalizeKey", saveCautionLocalizeKey);
        v("serverLocalizeKey", serverLocalizeKey);
        v("deviceLocalizeKey", deviceLocalizeKey);
    }
};

} // namespace SaveAndLoadData::Settings
