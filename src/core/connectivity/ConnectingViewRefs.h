// The connecting indicator's scene references: the screen record whose request flag and panels make the
// indicator.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

namespace Views {
class ViewRefs;
}

namespace InternetConnection {

class ConnectingViewRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<Views::ViewRefs> view;
};

} // namespace InternetConnection
