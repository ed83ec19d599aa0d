/*
 * Binds three console commands to the shop facade for as long as the component lives. The two
 * wallet commands share AddCurrency, which checks the facade, developer mode and the amount before
 * it creates a transaction. Each handler returns the text to answer with.
 */
#include "shop/logic/ShopDebugConsoleLogic.h"

#include "wallet/currency/CurrencyTransaction.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"

#include <charconv>
#include <memory>

namespace Shop::Logic {

ShopDebugConsoleLogic::ShopDebugConsoleLogic() = default;
ShopDebugConsoleLogic::~ShopDebugConsoleLogic() = default;

void ShopDebugConsoleLogic::OnAwake() {
    // The registered handlers capture this object, so OnDestroyed has to unregister the same three
    // names before it goes away.
    platform::DebugConsole& console = GetEngine().Console();
    console.Register("money", "Adds money", [this](const std::string& args) { return AddMoney(args); });
    console.Register("emeralds", "Adds emeralds", [this](const std::string& args) { return AddEmeralds(args); });
    console.Register("offers", "Shows complete special offers ids",
                     [this](const std::string& args) { return ShowCompleteOffers(args); });
}

void ShopDebugConsoleLogic::OnDestroyed() {
    platform::DebugConsole& console = GetEngine().Console();
    console.Unregister("money");
    console.Unregister("emeralds");
    console.Unregister("offers");
}

std::string ShopDebugConsoleLogic::AddMoney(const std::string& args) {
    return AddCurrency(Data::EnumCurrencyType::Coins, args);
}

std::string ShopDebugConsoleLogic::AddEmeralds(const std::string& args) {
    return AddCurrency(Data::EnumCurrencyType::Emeralds, args);
}

std::string ShopDebugConsoleLogic::AddCurrency(Data::EnumCurrencyType type, const std::string& args) {
    if (!_shop)
        return "The shop is not available";
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    const size_t first = args.find_first_not_of(' ');
    const size_t last = args.find_last_not_of(' ');
    // Only spaces are trimmed. Blank input has no first character to cut from, so it becomes an
    // empty word and gets the usage text.
    const std::string word = first == std::string::npos ? std::string() : args.substr(first, last - first + 1);
    int32_t delta = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), delta);
    // The whole word must be a 32-bit integer: "-50" is a spend of 50, while "50x", "+50" and an
    // overflowing number get the usage text.
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return type == Data::EnumCurrencyType::Coins ? "Usage: money <amount>" : "Usage: emeralds <amount>";
    ShopFeature& shop = *_shop;
    // The empty source clears the place left by an earlier gain, and must be set before the
    // transaction starts its effect.
    shop.SetSource(type, nullptr);
    shop.CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
        "debug_console", Data::EnumCurrencyChangeCategory::DebugConsole, type, delta, true));
    return {};
}

// Reads the facade without changing it, and unlike the wallet commands also answers outside
// developer mode.
std::string ShopDebugConsoleLogic::ShowCompleteOffers(const std::string&) {
    if (!_shop)
        return "The shop is not available";
    std::string reply = "Complete special offers: ";
    for (const Data::SpecialOfferCompleteData& offer : _shop->completeSpecialOffers)
        reply += offer.id + " ";
    return reply;
}

} // namespace Shop::Logic
