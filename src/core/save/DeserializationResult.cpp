#include "core/save/DeserializationResult.h"

#include "core/save/StoredData.h"

#include <map>
#include <memory>
#include <type_traits>

namespace FixSaveData {

namespace {

template <class T> struct PointedRecord { using type = void; };
template <class T> struct PointedRecord<std::shared_ptr<T>> { using type = T; };

// The root's member records (and its one string) by type, in declaration order.
struct FieldTableVisitor {
    std::map<std::type_index, std::string>& table;
    template <class F> void operator()(std::string_view name, F&) {
        using Record = typename PointedRecord<F>::type;
        if constexpr (!std::is_void_v<Record>)
            table.try_emplace(typeid(Record), name);
        else if constexpr (std::is_same_v<F, std::string>)
            table.try_emplace(typeid(std::string), name);
    }
};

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

std::string DeserializationResult::StoredDataFieldName(std::type_index recordType) {
    const auto& table = StoredDataFields();
    const auto found = table.find(recordType);
    return found == table.end() ? std::string() : found->second;
}

const platform::json::Tree* DeserializationResult::FindChild(std::type_index recordType, std::string_view name) const {
    if (!_deserializedObject || !_deserializedObject->is_object())
        return nullptr;
    const std::string member = StoredDataFieldName(recordType);
    if (member.empty())
        return nullptr;
    const auto record = _deserializedObject->find(member);
    if (record == _deserializedObject->end() || !record->is_object())
        return nullptr;
    const auto child = record->find(std::string(name));
    return child == record->end() ? nullptr : &*child;
}

} // namespace FixSaveData
