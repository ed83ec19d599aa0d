// What the bakery asks of the tutorial, which sits above the events: which steps are complete and which kind
// of step runs now (implemented by the tutorial, found by injection). Steps and kinds are the tutorial's own
// numbers.
#pragma once

#include <cstdint>

namespace Bakery {

class ITutorialProgress {
public:
    virtual bool IsStepComplete(int32_t step) const = 0;
    virtual int32_t CompleteStepsCount() const = 0;
    // The kind of the running step (0 when none runs).
    virtual int32_t CurrentStepType() const = 0;

protected:
    ~ITutorialProgress() = default;
};

} // namespace Bakery
