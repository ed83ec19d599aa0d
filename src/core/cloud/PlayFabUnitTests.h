// Developer test actions against the cloud account, as debug console commands (developer mode only):
// "GetCurrencyAmount" logs the balance of "GL", "Buy" adds 100 "GL", "Reduce" takes 100 "GL" away. Each
// answers at once that it asked; the cloud's answer, or its error, goes to the log. Registered while this
// component lives.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace PlayFab {

class PlayFabUnitTests final : public platform::Component {
public:
    static constexpr const char* TestCurrency = "GL";
    static constexpr int TestAmount = 100;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string GetCurrencyAmount();
    std::string Buy();
    std::string Reduce();
    // The refusal text when a command may not run now, else empty.
    std::string Refusal() const;
};

} // namespace PlayFab
