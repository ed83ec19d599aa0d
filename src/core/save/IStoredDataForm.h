// How the save reads, writes and copies the whole save root. The root (StoredData.h) names every feature's
// record without including it, so only code that sees all the records can walk it whole; that code stands in
// the top layer (game/save/StoredDataForm.h) and the save asks it through this interface, handed to the save
// JSON layer when the save's objects are built (FixSaveDataFeature::form).
#pragma once

#include "platform/json/JsonText.h"

#include <string>

namespace platform::json::detail {
class Tape;
}

namespace SaveAndLoadData {

namespace Data {
struct StoredData;
}

class IStoredDataForm {
public:
    // Fill root from a read text (its token tape, or its tree) as platform::json::FromTree does: the fields
    // that can be read are filled; false when a value had the wrong type, with the reasons in complaints.
    virtual bool Read(const platform::json::detail::Tape& tape, Data::StoredData& root,
                      std::string* complaints) const = 0;
    virtual bool Read(const platform::json::Tree& tree, Data::StoredData& root, std::string* complaints) const = 0;
    // The save form (compact, nulls and start values left out) and the plain form (every field) of the root.
    virtual std::string ToSaveJson(const Data::StoredData& root) const = 0;
    virtual std::string ToPlainJson(const Data::StoredData& root) const = 0;
    // A copy of the root's values that shares nothing with it (for a write on a worker); it may share with the
    // copies made before it the records that have not changed since, so a copy is only ever read.
    virtual Data::StoredData Copy(const Data::StoredData& root) const = 0;

    // The one equality of save roots the game uses: both plain forms the same, character for character.
    bool Equal(const Data::StoredData& a, const Data::StoredData& b) const {
        return &a == &b || ToPlainJson(a) == ToPlainJson(b);
    }

protected:
    ~IStoredDataForm() = default;
};

} // namespace SaveAndLoadData
