// The two stored copies of the save as they read now, which the save's facade asks for (implemented by
// LoadDataLogic, found by injection): the device's and the cloud's. Either may be none.
#pragma once

#include <memory>

namespace SaveAndLoadData::Data {
struct StoredData;
}

namespace SaveAndLoadData {

class ISavedCopies {
public:
    virtual std::shared_ptr<Data::StoredData> ReadDeviceCopy() = 0;
    virtual std::shared_ptr<Data::StoredData> ReadCloudCopy() = 0;

protected:
    ~ISavedCopies() = default;
};

} // namespace SaveAndLoadData
