/*
 * Builds its message up front; a board value with no member name appears as its number.
 */
#include "items/data/FieldNotFoundException.h"

#include "items/data/EnumText.h"

namespace Common::Exceptions {

FieldNotFoundException::FieldNotFoundException(Items::Data::EnumField field)
    : std::runtime_error("Cant Find Field of Type: " + Items::Data::EnumText(field)) {}

} // namespace Common::Exceptions
