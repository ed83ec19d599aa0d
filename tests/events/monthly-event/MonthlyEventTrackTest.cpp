/*
 * Checks the reward track that TrackSteps builds from an event: the state of both sides of its
 * steps, and how many steps there are. The first test sets points and claims on a new event and
 * folds the track into one string, so a mismatch reads as a picture of both rows. The second swaps
 * in sixty equal steps and looks at the length alone.
 */
#include "events/monthly-event/MonthlyEventTestSettings.h"

#include "events/monthly-event/MonthlyEventPayout.h"
#include "events/monthly-event/views/MonthlyEventTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Event = ::MonthlyEvent::Data::MonthlyEvent;
using ::MonthlyEvent::Views::EnumRewardState;
using ::MonthlyEvent::Views::TrackSteps;

char Letter(EnumRewardState state) {
    switch (state) {
    case EnumRewardState::Waiting:
        return 'w';
    case EnumRewardState::Available:
        return 'A';
    case EnumRewardState::Received:
        return 'r';
    case EnumRewardState::Locked:
        return 'l';
    // No expected row holds a dash, so a state outside the four above fails the comparison.
    default:
        return '-';
    }
}

// Free row then pass row, one letter per step.
std::string Rows(const Event& event) {
    std::string free, pass;
    for (const auto& step : TrackSteps(event)) {
        free += Letter(step.free);
        pass += Letter(step.pass);
    }
    return free + "/" + pass;
}

std::shared_ptr<Event> NewEvent() {
    return std::make_shared<Event>(std::make_shared<::MonthlyEvent::Settings::MonthlyEventSettings>(
        monthlytest::Event("e", "01.01.2027", "28.01.2027")));
}

// Targets 0, 10, 20, 15, 25.
TEST(MonthlyEventTrack, OffersEachSideStrictlyInStepOrderAndLocksThePassRowUntilBought) {
    struct Case {
        int32_t points;
        // Index of the last step claimed in this row, -1 for none: 1 reads as "rr". passClaimed
        // counts the same way.
        int32_t free;
        bool pass;
        int32_t passClaimed;
        const char* rows;
    };
    // The targets add up to 0, 10, 30, 45 and 70 points, so 30 points reach step 2 and 45 reach
    // step 3.
    const Case cases[] = {
        {0, -1, false, -1, "Awwww/lllll"},  // step 0 costs nothing
        {30, -1, false, -1, "Awwww/lllll"}, // step 1 waits for step 0's claim
        {30, 0, false, -1, "rAwww/lllll"},
        {30, 1, true, 0, "rrAww/rAwww"}, // step 0's pass side shows the daily gift, received
        {45, 2, true, 1, "rrrAw/rrAww"},
        {44, 2, true, 2, "rrrww/rrrww"}, // one point short of step 3
    };
    for (const Case& c : cases) {
        auto event = NewEvent();
        event->SetProgress(c.points);
        event->SetNumberRewardReceived(c.free);
        if (c.pass)
            event->SetIsActiveSeasonPass(true);
        event->SetNumberSeasonPassRewardReceived(c.passClaimed);
        EXPECT_EQ(Rows(*event), c.rows) << c.points << " points";
    }
}

TEST(MonthlyEventTrack, BuildsFortySixStepsUpFrontAndLaterOnesOnlyAsFarAsThePointsReach) {
    auto settings = std::make_shared<::MonthlyEvent::Settings::MonthlyEventSettings>(
        monthlytest::Event("e", "01.01.2027", "28.01.2027"));
    settings->Rewards.resize(60);
    for (auto& step : settings->Rewards)
        step.TargetReward = 10;
    struct Case {
        int32_t points;
        std::size_t shown;
    };
    // 500 points pay for 50 steps of 10 and one more is shown, giving 51; 505 adds no whole step.
    // 600 would give 61, but only 60 exist. 100 reaches ten steps and still gets the 46.
    const Case cases[] = {{100, 46}, {500, 51}, {505, 51}, {600, 60}};
    for (const Case& c : cases) {
        Event event(settings);
        event.SetProgress(c.points);
        EXPECT_EQ(TrackSteps(event).size(), c.shown) << c.points;
    }
}

} // namespace
