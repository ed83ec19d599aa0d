// The error of a lookup that did not find the board it was asked for: "Cant Find Field of Type: " and the
// board's member name.
#pragma once

#include "items/data/EnumField.h"

#include <stdexcept>

namespace Common::Exceptions {

class FieldNotFoundException : public std::runtime_error {
public:
    explicit FieldNotFoundException(Items::Data::EnumField field);
};

} // namespace Common::Exceptions
