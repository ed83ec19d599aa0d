// A mark the board's root carries for the tests' output: no fields and no behaviour.
#pragma once

#include "platform/core/Component.h"

namespace Items::UnitTests {

class ItemsOutputWriter : public platform::Component {};

} // namespace Items::UnitTests
