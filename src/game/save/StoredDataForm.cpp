#include "game/save/StoredDataForm.h"

#include "game/save/StoredDataRecords.h"

#include "platform/json/Fields.h"
#include "platform/json/RecordCopy.h"
#include "platform/json/TapeReader.h"

#include <mutex>

namespace SaveAndLoadData {

namespace {

class WholeRootForm final : public IStoredDataForm {
public:
    bool Read(const platform::json::detail::Tape& tape, Data::StoredData& root,
              std::string* complaints) const override {
        return platform::json::detail::FromTape(tape, root, complaints);
    }
    bool Read(const platform::json::Tree& tree, Data::StoredData& root, std::string* complaints) const override {
        return platform::json::FromTree(tree, root, complaints);
    }
    std::string ToSaveJson(const Data::StoredData& root) const override { return platform::json::ToSaveJson(root); }
    std::string ToPlainJson(const Data::StoredData& root) const override {
        return platform::json::ToPlainJson(root);
    }
    // The member records unchanged since the last copy are shared with it instead of copied again (a long
    // game's purchases and item history change far less often than it saves).
    Data::StoredData Copy(const Data::StoredData& root) const override {
        std::lock_guard lock(_lastCopyMutex);
        return platform::json::CopyRecordReusing(root, _lastCopy);
    }

private:
    mutable std::mutex _lastCopyMutex;
    mutable Data::StoredData _lastCopy;
};

} // namespace

const IStoredDataForm& StoredDataForm() {
    static const WholeRootForm form;
    return form;
}

} // namespace SaveAndLoadData
