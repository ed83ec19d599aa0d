// The names the analytics reports and the developer log write for these enumerations: every member's text,
// and the text a number no member carries is reported as. The analytics keys must never change.

#include "events/bakery/EnumBakeryState.h"

#include "services/pushes/PushesFeature.h"

#include "wallet/golden-tools/EnumToolsChangeReason.h"

#include "shop/balloons/EnumBalloonType.h"

#include "core/connectivity/InternetConnectionFeature.h"

#include "common/EnumNames.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Extensions::EnumName;
using Extensions::EnumNameOr;

// Each member has exactly the text and every member is listed; a number outside reads as `unnamed`.
template <class E>
void ExpectReportedNames(const std::vector<std::pair<E, std::string_view>>& table, std::string_view unnamed) {
    // Comparing the sizes makes a name added to the entries fail here until the test's table gets
    // its row too.
    EXPECT_EQ(std::size(Extensions::EnumNames<E>::entries), table.size());
    for (const auto& [value, text] : table) {
        EXPECT_EQ(EnumName(value), text) << static_cast<int>(value);
        // No table contains "?", so getting the member's text back proves that the name was found
        // and the fallback was not used.
        EXPECT_EQ(EnumNameOr(value, "?"), text) << static_cast<int>(value);
    }
    // 99 lies outside every enumeration tested here. EnumName answers with an empty text, while
    // EnumNameOr gives back the fallback its caller passed.
    EXPECT_EQ(EnumName(static_cast<E>(99)), "");
    EXPECT_EQ(EnumNameOr(static_cast<E>(99), unnamed), unnamed);
}

TEST(ReportedEnumNames, ToolsChangeReason) {
    using E = GoldenTools::Data::EnumToolsChangeReason;
    // The type has to be spelled out, because the compiler can't deduce E from a braced list.
    ExpectReportedNames<E>({{E::None, "None"},
                            {E::DailyReward, "DailyReward"},
                            {E::OpenDungeonDoor, "OpenDungeonDoor"},
                            {E::DebugConsole, "DebugConsole"},
                            {E::Solitaire, "Solitaire"}},
                           "None");
}

TEST(ReportedEnumNames, ExitBakeryReason) {
    using E = Bakery::Data::EnumExitBakeryReason;
    // BackButton and DeviceBackButton are separate reasons, and the whole text is compared, so
    // swapping the two would fail.
    ExpectReportedNames<E>({{E::None, "None"},
                            {E::BackButton, "BackButton"},
                            {E::Swipe, "Swipe"},
                            {E::GamePaused, "GamePaused"},
                            {E::DeviceBackButton, "DeviceBackButton"}},
                           "None");
}

TEST(ReportedEnumNames, BalloonType) {
    using E = Balloons::Data::EnumBalloonType;
    // The smallest table: with three rows, a fourth entry in the names would fail the size check.
    ExpectReportedNames<E>({{E::None, "None"}, {E::Item, "Item"}, {E::Energy, "Energy"}}, "None");
}

TEST(ReportedEnumNames, Push) {
    using E = Pushes::EnumPush;
    // A number without a name is expected to read as None here, the same text as the real member
    // None, so a report can't tell the two apart.
    ExpectReportedNames<E>({{E::None, "None"},
                            {E::EnergyRegainedToFull, "EnergyRegainedToFull"},
                            {E::LotteryAvailable, "LotteryAvailable"},
                            {E::LotteryDisappearSoon, "LotteryDisappearSoon"}},
                           "None");
}

TEST(ReportedEnumNames, NetworkReachability) {
    using E = platform::NetworkReachability;
    // This enumeration's table has no None, so the fallback is NotReachable: an unknown state is
    // written as no connection.
    ExpectReportedNames<E>({{E::NotReachable, "NotReachable"},
                            {E::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
                            {E::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"}},
                           "NotReachable");
}

} // namespace
