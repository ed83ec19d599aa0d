/*
 * Turns the packaged JSON into quests: from_json walks the entries, ReadPart picks the part class
 * by its kind, and ReadItem reads a type and level pair. A missing key, an unknown kind or a
 * repeated id throws, and the exception passes through here to the caller.
 */
#include "meta/tasks/QuestsDatabase.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace Tasks {

namespace {

Items::Data::ItemTypeAndLevel ReadItem(const nlohmann::json& json) {
    // The file holds the type as the enum's number, so renumbering EnumItemType would change what
    // existing files mean.
    return {static_cast<Items::Data::EnumItemType>(json.at("type").get<int32_t>()), json.at("level").get<int32_t>()};
}

std::shared_ptr<ITaskData> ReadPart(const nlohmann::json& json) {
    const std::string kind = json.at("kind").get<std::string>();
    // `kind` is a std::string, so this compares the text; two plain char pointers would compare
    // addresses.
    if (kind == QuestItemsRequiredData::Kind) {
        std::vector<Items::Data::ItemTypeAndLevel> items;
        for (const nlohmann::json& item : json.at("items"))
            items.push_back(ReadItem(item));
        return std::make_shared<QuestItemsRequiredData>(std::move(items));
    }
    if (kind == QuestReachLevelData::Kind)
        return std::make_shared<QuestReachLevelData>(json.at("levelRequired").get<uint16_t>());
    if (kind == QuestCharacterData::Kind)
        return std::make_shared<QuestCharacterData>(
            static_cast<Room::Data::EnumCharacter>(json.at("character").get<int32_t>()));
    if (kind == QuestExperienceRewardData::Kind)
        return std::make_shared<QuestExperienceRewardData>(json.at("xp").get<int32_t>());
    if (kind == QuestItemRewardData::Kind)
        return std::make_shared<QuestItemRewardData>(ReadItem(json.at("rewardableItem")));
    throw std::invalid_argument("unknown quest part kind \"" + kind + "\"");
}

} // namespace

void from_json(const nlohmann::json& json, QuestsDatabase& database) {
    // Emptied first, so that reading into a used database cannot clash with its earlier ids. A
    // throw further down leaves the quests read so far in it.
    database.quests.clear();
    for (const nlohmann::json& entry : json.at("quests")) {
        const std::string id = entry.at("id").get<std::string>();
        std::vector<std::shared_ptr<ITaskData>> parts;
        for (const nlohmann::json& part : entry.at("parts"))
            parts.push_back(ReadPart(part));
        // emplace leaves an existing entry alone and answers false, which is how a repeated id is
        // noticed.
        if (!database.quests.emplace(id, std::make_shared<Quest>(id, parts)).second)
            throw std::invalid_argument("a second quest \"" + id + "\"");
    }
}

} // namespace Tasks
