// The local notifications: scheduled when the app is paused and only then, moved out of the night, cancelled
// at start and on resume; nothing for a player who has them off; the permission dialog's answer.
#include "shop/ShopTestSupport.h"

#include "services/pushes/GamePushesLogic.h"
#include "services/pushes/PushesBuilder.h"
#include "services/pushes/PushesFeature.h"
#include "services/pushes/PushesLogic.h"

#include "core/time/TimeFeature.h"
#include "wallet/energy/EnergyFeature.h"

#include "platform/core/Clock.h"
#include "platform/notifications/INotificationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Puts a recording service in place of the platform's notifications and checks what the pushes
// logic asks of it. A pause turns the planned moments into scheduled notifications, shifted out of
// the night, and a resume clears them, so the recorder's list shows what would still fire. The
// tests set energy and lottery before the pause, which acts on what it finds. Times are in ticks
// of 100 ns, 600,000,000 to the minute.
constexpr int64_t Minute = 600'000'000;
constexpr int64_t Hour = 60 * Minute;

class RecordingNotifications final : public platform::INotificationService {
public:
    void RegisterChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
    // Answers inside the call, with the value grant has at that moment, so a test that wants a
    // refusal has to set it before StartGame.
    void RequestPermission(std::function<void(bool)> answer) override {
        ++permissionRequests;
        answer(grant);
    }
    void Schedule(const platform::ScheduledNotification& notification) override { scheduled.push_back(notification); }
    void CancelAllNotifications() override {
        scheduled.clear();
        ++cancels;
    }
    void CancelAllDeliveredNotifications() override { ++deliveredCancels; }

    std::vector<platform::NotificationChannel> channels;
    std::vector<platform::ScheduledNotification> scheduled;
    bool grant = true;
    int permissionRequests = 0;
    int cancels = 0;
    int deliveredCancels = 0;
};

struct QuietCase {
    int hour;
    int minute;
    int expectedHour;
    int expectedMinute;
    int dayShift;
};

TEST(PushesQuietHours, NothingIsPlannedBetweenElevenAtNightAndEightInTheMorning) {
    const int64_t day = platform::DateToTicks(2026, 12, 26, 0, 0, 0);
    // 23:00 is the first minute that moves and 8:00 the first that stays. 23:05 goes to 8:00 of
    // the next day, 24 + 8 = 32 hours after the starting midnight; 3:00 is already past midnight,
    // so its dayShift is 0.
    for (const QuietCase& c :
         {QuietCase{14, 10, 14, 10, 0}, QuietCase{22, 59, 22, 59, 0}, QuietCase{23, 0, 8, 0, 1},
          QuietCase{23, 5, 8, 0, 1}, QuietCase{3, 0, 8, 0, 0}, QuietCase{8, 0, 8, 0, 0}, QuietCase{7, 59, 8, 0, 0}}) {
        const int64_t target = day + c.hour * Hour + c.minute * Minute;
        const int64_t expected = day + c.dayShift * 24 * Hour + c.expectedHour * Hour + c.expectedMinute * Minute;
        EXPECT_EQ(Pushes::PushesLogic::OutOfQuietHours(target), expected) << c.hour << ":" << c.minute;
    }
}

class PushesTest : public shoptest::ShopTest {
protected:
    // The recorder goes in while the scene is being built, so the channel and the cancel of the
    // start reach it. isDisabled is set after the start because a new game begins with
    // notifications off.
    void StartGame(bool switchedOn) {
        StartShop([this](platform::Scene& scene) {
            Pushes::BuildPushes(scene);
            scene.Find("Pushes")->GetComponent<Pushes::PushesLogic>()->SetService(notifications);
        });
        Pushes().isDisabled = !switchedOn;
    }
    Pushes::PushesFeature& Pushes() const { return Get<::Pushes::PushesFeature>(); }
    void Pause() { engine->SendPause(true); }
    void Resume() { engine->SendPause(false); }
    int64_t LocalNow() const { return engine->Clock().LocalNowTicks(); }

    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
};

TEST_F(PushesTest, TheStartRegistersTheChannelKeepsTheSystemsAnswerAndCancelsEverything) {
    notifications->grant = false;
    StartGame(true);
    ASSERT_EQ(notifications->channels.size(), 1u);
    EXPECT_EQ(notifications->channels[0].id, "generic");
    EXPECT_EQ(notifications->channels[0].description, "Generic notifications");
    EXPECT_FALSE(Pushes().hasPermission) << "the system said no";
    EXPECT_GE(notifications->cancels, 1);
    Pause();
    EXPECT_TRUE(notifications->scheduled.empty()) << "nothing without the permission";
}

TEST_F(PushesTest, APauseSchedulesTheEnergyFullAndTheResumeCancelsIt) {
    StartGame(true);
    auto& energy = Get<Energy::EnergyFeature>();
    energy.energy = energy.MaxEnergy() - 5;
    // Without a lottery played there are no lottery reminders, which leaves the energy as the one
    // thing to announce.
    energy.lotteryPlayedOnce = false;
    Pause();
    ASSERT_EQ(notifications->scheduled.size(), 1u) << "the lottery was never played";
    // Five units are missing, so the energy is full after 5 refill delays in seconds, times
    // 10,000,000 ticks. With a delay of 300 that is 15,000,000,000, too much for 32 bits, hence
    // the cast before multiplying. The moment may fall in the night, so it takes the same shift.
    const int64_t expected = Pushes::PushesLogic::OutOfQuietHours(
        LocalNow() + 5 * static_cast<int64_t>(energy.settings.energyRefillDelay) * 10'000'000);
    EXPECT_EQ(notifications->scheduled[0].fireLocalTicks, expected);
    EXPECT_FALSE(notifications->scheduled[0].title.empty());
    Pause();
    ASSERT_EQ(notifications->scheduled.size(), 2u) << "paused twice: scheduled twice";
    EXPECT_NE(notifications->scheduled[0].id, notifications->scheduled[1].id);
    Resume();
    EXPECT_TRUE(notifications->scheduled.empty());
}

TEST_F(PushesTest, APlayerWithNotificationsOffGetsNone) {
    StartGame(false);
    // Empty energy would earn a reminder, so the empty list comes from the switch.
    Get<Energy::EnergyFeature>().energy = 0;
    Pause();
    EXPECT_TRUE(notifications->scheduled.empty());
}

TEST_F(PushesTest, TheLotteryRemindersAndAMomentAlreadyPast) {
    StartGame(true);
    auto& energy = Get<Energy::EnergyFeature>();
    // Full energy has no refill to announce, so the lottery's entries stand first in the plan.
    energy.energy = energy.MaxEnergy();
    energy.lotteryPlayedOnce = true;
    energy.lotteryPlayed = false;
    // The cooldown is in minutes and runs from lotteryReadyTicks: 60 times 60 gives the 3600
    // seconds expected below. With the start moved ten hours back, the opening was nine hours ago.
    energy.lotteryCooldown = 60;
    energy.lotteryReadyTicks = Get<Time::TimeFeature>().now;
    const auto planned = Get<::Pushes::GamePushesLogic>().PlannedPushes();
    ASSERT_GE(planned.size(), 2u);
    EXPECT_EQ(planned[0].first, ::Pushes::EnumPush::LotteryAvailable);
    EXPECT_NEAR(planned[0].second, 3600, 1);
    EXPECT_EQ(planned[1].first, ::Pushes::EnumPush::LotteryDisappearSoon);
    // A lottery that opened long ago: its opening moment is past and is not scheduled.
    energy.lotteryReadyTicks = Get<Time::TimeFeature>().now - 10 * Hour;
    Pause();
    for (const auto& notification : notifications->scheduled)
        EXPECT_GT(notification.fireLocalTicks, LocalNow());
}

TEST_F(PushesTest, ThePermissionDialogComesWhenTheEnergyFirstRunsOutAfterTheStarterPack) {
    StartGame(false);
    auto& energy = Get<Energy::EnergyFeature>();
    Pushes().starterPackShown = true;
    energy.energy = 10;
    Frame();
    energy.energy = 0;
    Frame();
    EXPECT_TRUE(Pushes().pushDialogShown);
    // The energy has to be seen above 0 for a frame, or the next 0 would be the first run-out
    // still going on.
    energy.energy = 10;
    Frame();
    energy.energy = 0;
    Frame();
    EXPECT_TRUE(Pushes().isDisabled) << "asked once: the second run-out asks nothing";
}

} // namespace
