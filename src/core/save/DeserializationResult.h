// What a save fixer gets besides the read root: the text as it was read, so that it can look at keys that
// the current records no longer have (an older save's fields). The text is read once, into a token tape
// (platform/json/Tape.h); the JSON tree of the whole text is built only when a fixer asks for it. Valid only
// during the hook call.
//
//     int level = 0;
//     result.TryGetValue<int, Quests::Data::QuestsStoredData>("playerLevel", level);
#pragma once

#include "platform/json/JsonText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace platform::json::detail {
class Tape;
}

namespace FixSaveData {

class DeserializationResult {
public:
    // Over a tree, which may be none (an empty text).
    explicit DeserializationResult(const platform::json::Tree* deserializedObject)
        : _deserializedObject(deserializedObject) {}
    // Over the token tape of the read text.
    explicit DeserializationResult(const platform::json::detail::Tape& tape) : _tape(&tape) {}
    DeserializationResult(const DeserializationResult&) = delete;
    DeserializationResult& operator=(const DeserializationResult&) = delete;
    ~DeserializationResult();

    // The read text's tree (none for an empty text), built at the first call when the text was read as a tape.
    const platform::json::Tree* DeserializedObject() const;

    // Reads the key parameterName inside the save root's member whose record type is TC. False when TC is
    // not a member record type of the root, the tree is none, the member or the key is absent, or the value
    // does not convert to TV; value is then left alone.
    template <class TV, class TC> bool TryGetValue(std::string_view parameterName, TV& value) const {
        platform::json::Tree scratch;
        const platform::json::Tree* child = FindChild(typeid(std::shared_ptr<TC>), parameterName, scratch);
        if (!child)
            return false;
        try {
            value = child->get<TV>();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // The key of the root's member of that type, a record's pointer (typeid(std::shared_ptr<Record>)) or
    // std::string for buildVersion; empty when the root has no such member. Numbers and flags of the root are
    // not looked up this way.
    static std::string StoredDataFieldName(std::type_index memberType);

private:
    // The child's tree: inside the tree, or made in scratch from the tape.
    const platform::json::Tree* FindChild(std::type_index memberType, std::string_view name,
                                          platform::json::Tree& scratch) const;

    const platform::json::Tree* _deserializedObject = nullptr;
    const platform::json::detail::Tape* _tape = nullptr;
    mutable std::unique_ptr<platform::json::Tree> _built;
};

} // namespace FixSaveData
