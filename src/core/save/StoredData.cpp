/*
 * Compares two saves by their plain JSON text, since comparing the shared_ptr members would only
 * compare addresses.
 */
#include "core/save/StoredData.h"

#include "platform/json/Fields.h"

namespace SaveAndLoadData::Data {

bool StoredData::Equals(const StoredData* other) const {
    if (!other)
        return false;
    if (other == this)
        return true;
    return platform::json::ToPlainJson(*this) == platform::json::ToPlainJson(*other);
}

} // namespace SaveAndLoadData::Data
