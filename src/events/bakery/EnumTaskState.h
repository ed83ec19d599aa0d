// The state of a bakery order or an astronomy task.
#pragma once

namespace Bakery::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumTaskState {
    None = 0,
    InProgress = 1,
    Complete = 2,
};

} // namespace Bakery::Data
