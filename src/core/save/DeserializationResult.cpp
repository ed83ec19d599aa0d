/*
 * Finds a single key of a save's text by the C++ type of the record that holds it. The type is
 * first turned into the record's JSON key through a table built from StoredData, and the value is
 * then searched on the tape or in a tree. A tape's whole tree is built by DeserializedObject alone
 * and kept; once it exists, later lookups use it instead of the tape.
 */
#include "core/save/DeserializationResult.h"

#include "core/save/StoredData.h"

#include "platform/json/Tape.h"

#include <map>
#include <memory>
#include <type_traits>

namespace FixSaveData {

namespace {

template <class T> struct IsRecordPointer : std::false_type {};
template <class T> struct IsRecordPointer<std::shared_ptr<T>> : std::true_type {};

// The root's member records (and its one string) by member type, in declaration order. A member is keyed by
// its pointer type, which is complete here while most records are only named (StoredData.h).
struct FieldTableVisitor {
    std::map<std::type_index, std::string>& table;
    template <class F> void operator()(std::string_view name, F&) {
        // Other members are skipped, as a type like int would not tell which member is meant.
        // try_emplace keeps the first name, so of two members with the same type only the one
        // declared earlier can be found.
        if constexpr (IsRecordPointer<F>::value || std::is_same_v<F, std::string>)
            table.try_emplace(typeid(F), name);
    }
};

// Built once, at the first call, by letting a StoredData list its own members, so a record added
// to its Fields needs no change here.
const std::map<std::type_index, std::string>& StoredDataFields() {
    static const std::map<std::type_index, std::string> table = [] {
        std::map<std::type_index, std::string> out;
        SaveAndLoadData::Data::StoredData root;
        FieldTableVisitor visitor{out};
        root.Fields(visitor);
        return out;
    }();
    return table;
}

} // namespace

std::string DeserializationResult::StoredDataFieldName(std::type_index memberType) {
    const auto& table = StoredDataFields();
    const auto found = table.find(memberType);
    return found == table.end() ? std::string() : found->second;
}

DeserializationResult::~DeserializationResult() = default;

const platform::json::Tree* DeserializationResult::DeserializedObject() const {
    if (!_tape)
        return _deserializedObject && !_deserializedObject->is_null() ? _deserializedObject : nullptr;
    if (!_built) {
        _built = std::make_unique<platform::json::Tree>();
        _tape->ToTree(*_built);
    }
    return _built->is_null() ? nullptr : _built.get();
}

const platform::json::Tree* DeserializationResult::FindChild(std::type_index memberType, std::string_view name,
                                                             platform::json::Tree& scratch) const {
    const std::string member = StoredDataFieldName(memberType);
    if (member.empty())
        return nullptr;
    if (_tape && !_built) {
        // Straight on the tape, as the tree would answer: of repeated keys the last one counts.
        using platform::json::detail::Tape;
        const uint32_t record = _tape->FindMember(0, member);
        if (record == Tape::None)
            return nullptr;
        const uint32_t child = _tape->FindMember(record, name);
        if (child == Tape::None)
            return nullptr;
        // The value is copied into scratch, so the returned pointer lasts only as long as the
        // caller's scratch.
        _tape->ToTree(scratch, child);
        return &scratch;
    }
    const platform::json::Tree* tree = DeserializedObject();
    if (!tree || !tree->is_object())
        return nullptr;
    const auto found = tree->find(member);
    // A member that is present but not an object, such as null, counts as absent.
    if (found == tree->end() || !found->is_object())
        return nullptr;
    const auto child = found->find(std::string(name));
    return child == found->end() ? nullptr : &*child;
}

} // namespace FixSaveData
