// The Christmas event's developer command "xmas": "start" places the door now (the event must be idle), as
// the start gate would once it opens; "complete" completes the first task on offer. Both change progress, so
// they work only in developer mode.
#pragma once

#include "events/xmas/XmasEventStartAndFinishLogic.h"
#include "events/xmas/XmasFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Xmas {

class XmasConsoleLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* Command = "xmas";

    std::string Run(const std::string& args);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<XmasEventStartAndFinishLogic> _lifecycle{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Xmas
