// What a save fixer gets besides the read root: the tree of the text as it was read, so that it can look at
// keys that the current records no longer have (an older save's fields). Valid only during the hook call.
//
//     int level = 0;
//     result.TryGetValue<int, Quests::Data::QuestsStoredData>("playerLevel", level);
#pragma once

#include "platform/json/JsonText.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace FixSaveData {

class DeserializationResult {
public:
    // The tree may be none (an empty text).
    explicit DeserializationResult(const platform::json::Tree* deserializedObject)
        : _deserializedObject(deserializedObject) {}

    const platform::json::Tree* DeserializedObject() const { return _deserializedObject; }

    // Reads the key parameterName inside the save root's member whose record type is TC. False when TC is
    // not a member record type of the root, the tree is none, the member or the key is absent, or the value
    // does not convert to TV; value is then left alone.
    template <class TV, class TC> bool TryGetValue(std::string_view parameterName, TV& value) const {
        const platform::json::Tree* child = FindChild(typeid(TC), parameterName);
        if (!child)
            return false;
        try {
            value = child->get<TV>();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // The key of the root's member of that record type (strings stand for buildVersion); empty when the
    // root has no such member. Numbers and flags of the root are not looked up this way.
    static std::string StoredDataFieldName(std::type_index recordType);

private:
    const platform::json::Tree* FindChild(std::type_index recordType, std::string_view name) const;

    const platform::json::Tree* _deserializedObject;
};

} // namespace FixSaveData
