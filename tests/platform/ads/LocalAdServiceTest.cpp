/*
 * Ticks an engine by hand and checks, as lines of text, which notifications a local ad service
 * sends and on which frame. The fixture registers a listener that turns its callbacks into journal
 * lines; a test calls the service, ticks, then compares and empties the journal with Take. Results
 * arrive on a later tick, so an empty journal right after a call is itself part of what is
 * checked. The service has to be started and a type loaded before an ad can be shown, which
 * StartAndLoad does in that order.
 */
#include "platform/ads/LocalAdService.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

const char* Name(AdType type) {
    switch (type) {
    case AdType::Rewarded:
        return "Rewarded";
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::Banner:
        return "Banner";
    }
    return "?";
}

class LocalAdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callbacks are matched by position, and several neighbours share a signature, so a
        // changed field order in the listener would still compile and would show up only as wrong
        // journal lines.
        ads.AddListener({
            [this](const AdSdkConfiguration& c) {
                // Enum values are written as numbers, so the Applies state given to the fixture's
                // service reads "initialised 1".
                Note("initialised " + std::to_string(static_cast<int>(c.consentDialogState)));
            },
            [this](AdType t) { Note(std::string("loaded ") + Name(t)); },
            [this](AdType t, AdErrorCode e) {
                Note(std::string("load failed ") + Name(t) + " " + std::to_string(static_cast<int>(e)));
            },
            [this](AdType t) { Note(std::string("displayed ") + Name(t)); },
            [this](AdType t, AdErrorCode e) {
                Note(std::string("display failed ") + Name(t) + " " + std::to_string(static_cast<int>(e)));
            },
            [this](AdType t) { Note(std::string("rewarded ") + Name(t)); },
            [this](AdType t) { Note(std::string("hidden ") + Name(t)); },
            [this](AdType t) { Note(std::string("clicked ") + Name(t)); },
        });
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }
    void Frame() { engine.Tick(1.0 / 60); }
    // Hands over the lines and leaves the journal empty, so the next check sees only what was
    // reported after this one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Can be called repeatedly in one test, since it starts the service only when needed. The two
    // ticks add up to 1.1 s, past the load delay of 1.0 s. The final Take also drops whatever else
    // was reported during those ticks.
    void StartAndLoad(AdType type) {
        if (!ads.IsInitialized()) {
            ads.Initialize();
            Frame();
        }
        ads.LoadAd(type);
        engine.Tick(1.0);
        engine.Tick(0.1);
        ASSERT_TRUE(ads.IsAdReady(type));
        Take();
    }

    // Has to stay above the service, which is constructed from it.
    Engine engine;
    // The 1.0 is the load delay in seconds and the 3 the number of frames from display to close;
    // the ticks counted in the tests depend on both.
    LocalAdService ads{engine, LocalAdOptions{0, 1.0, 3, AdConsentDialogState::Applies}};
    std::vector<std::string> journal;
};

} // namespace

TEST_F(LocalAdServiceTest, AnnouncesItsStartOnTheNextFrameWithTheConsentDialogState) {
    ads.Initialize();
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_EQ(ads.GetConsentDialogState(), AdConsentDialogState::Unknown);
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"initialised 1"});
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.GetConsentDialogState(), AdConsentDialogState::Applies);
    // A second start is ignored: no further line appears on the next frame.
    ads.Initialize();
    Frame();
    EXPECT_TRUE(journal.empty()) << "started once";
}

TEST_F(LocalAdServiceTest, AnAdIsReadyOnlyOnceItsLoadDelayHasPassed) {
    ads.LoadAd(AdType::Rewarded);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"load failed Rewarded -1"}) << "nothing loads before the start";

    ads.Initialize();
    Frame();
    Take();
    ads.LoadAd(AdType::Rewarded);
    // 0.5 + 0.4 = 0.9 s is still short of the 1.0 s delay; the 0.2 s tick below brings it to 1.1
    // s.
    engine.Tick(0.5);
    engine.Tick(0.4);
    EXPECT_FALSE(ads.IsAdReady(AdType::Rewarded));
    EXPECT_TRUE(journal.empty());
    engine.Tick(0.2);
    EXPECT_EQ(Take(), std::vector<std::string>{"loaded Rewarded"});
    EXPECT_TRUE(ads.IsAdReady(AdType::Rewarded));
    EXPECT_FALSE(ads.IsAdReady(AdType::Interstitial));

    // A load set to fail goes through the same delay, then reports its error code and leaves the
    // type not ready.
    ads.SetLoadsFail(AdType::Interstitial, true);
    ads.LoadAd(AdType::Interstitial);
    engine.Tick(1.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"load failed Interstitial 204"});
    EXPECT_FALSE(ads.IsAdReady(AdType::Interstitial));
}

TEST_F(LocalAdServiceTest, ReportsTheResultOfAShowAfterTheConfiguredFrames) {
    struct Case {
        AdType type;
        AdShowOutcome outcome;
        std::vector<std::string> atDisplay;
        std::vector<std::string> atClose;
    };
    // A reward comes before the hidden line, and only for a rewarded ad watched to its end. A
    // failed display has nothing to close, so its last list is empty.
    const Case cases[] = {
        {AdType::Rewarded, AdShowOutcome::Watched, {"displayed Rewarded"}, {"rewarded Rewarded", "hidden Rewarded"}},
        {AdType::Rewarded, AdShowOutcome::ClosedEarly, {"displayed Rewarded"}, {"hidden Rewarded"}},
        {AdType::Interstitial, AdShowOutcome::Watched, {"displayed Interstitial"}, {"hidden Interstitial"}},
        {AdType::Rewarded, AdShowOutcome::DisplayFailed, {"display failed Rewarded -4205"}, {}},
    };
    for (const auto& c : cases) {
        // Loads again for each case, because the previous one used up its ad.
        StartAndLoad(c.type);
        ads.SetShowOutcome(c.type, c.outcome);
        ads.ShowAd(c.type);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(ads.IsAdReady(c.type)) << "a shown ad is used up";
        Frame();
        EXPECT_EQ(Take(), c.atDisplay);
        // The ad appears on the first frame after ShowAd, frames two and three are silent, and the
        // fourth, three after the display, closes it.
        Frame();
        Frame();
        EXPECT_TRUE(journal.empty()) << "still on screen";
        Frame();
        EXPECT_EQ(Take(), c.atClose);
        EXPECT_FALSE(ads.Showing());
    }
}

TEST_F(LocalAdServiceTest, ATapOnTheDisplayedAdIsReportedOnTheNextFrame) {
    StartAndLoad(AdType::Interstitial);
    EXPECT_FALSE(ads.ClickShowing()) << "nothing on screen";
    ads.ShowAd(AdType::Interstitial);
    EXPECT_FALSE(ads.ClickShowing()) << "not displayed yet";
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"displayed Interstitial"});
    // Accepted only now that a frame has displayed the ad; before that the call returns false and
    // reports nothing.
    EXPECT_TRUE(ads.ClickShowing());
    EXPECT_TRUE(journal.empty()) << "never inside the call";
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"clicked Interstitial"});
}

TEST_F(LocalAdServiceTest, AShowThatCannotStartFailsToDisplay) {
    // The three parts differ in why the show fails: the service is not started (-1), the type is
    // not loaded (-24), another ad is already up (-23).
    ads.ShowAd(AdType::Rewarded);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"display failed Rewarded -1"});

    StartAndLoad(AdType::Rewarded);
    ads.ShowAd(AdType::Interstitial);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"display failed Interstitial -24"});

    // The two ticks inside StartAndLoad display this ad and count one of its three frames, and its
    // "displayed" line is dropped there. It is therefore still up when the loaded interstitial is
    // asked for.
    ads.ShowAd(AdType::Rewarded);
    StartAndLoad(AdType::Interstitial);
    ads.ShowAd(AdType::Interstitial);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"display failed Interstitial -23"}) << "one full-screen ad at a time";
}

TEST_F(LocalAdServiceTest, ATypeCoolsDownAfterItsAdCloses) {
    ads.SetCooldownSeconds(AdType::Rewarded, 30);
    StartAndLoad(AdType::Rewarded);
    ads.ShowAd(AdType::Rewarded);
    // Four frames display and close the ad, and the cooldown runs from the close.
    for (int i = 0; i < 4; ++i)
        Frame();
    ads.LoadAd(AdType::Rewarded);
    // The load delay is over, but the type stays unready while 28.9 s of cooldown are left.
    engine.Tick(1.1);
    EXPECT_FALSE(ads.IsAdReady(AdType::Rewarded));
    EXPECT_NEAR(ads.GetCooldownLeftInSeconds(AdType::Rewarded), 30 - 1.1, 1e-6);
    EXPECT_EQ(ads.GetCooldownLeftInSeconds(AdType::Interstitial), 0);
    // 1.1 + 29 = 30.1 s passes the cooldown. The time left stops at 0, and the ad loaded meanwhile
    // becomes ready without another LoadAd.
    engine.Tick(29);
    EXPECT_EQ(ads.GetCooldownLeftInSeconds(AdType::Rewarded), 0);
    EXPECT_TRUE(ads.IsAdReady(AdType::Rewarded));
}

TEST_F(LocalAdServiceTest, KeepsThePrivacyFlagsAndTheBannerState) {
    EXPECT_FALSE(ads.HasUserConsent());
    ads.SetHasUserConsent(true);
    ads.SetIsAgeRestrictedUser(true);
    EXPECT_TRUE(ads.HasUserConsent());
    EXPECT_TRUE(ads.IsAgeRestrictedUser());
    ads.SetIsAgeRestrictedUser(false);
    EXPECT_FALSE(ads.IsAgeRestrictedUser());

    StartAndLoad(AdType::Banner);
    // The banner state follows show and hide at once, with no tick between.
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerShown());
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerShown());
}

TEST_F(LocalAdServiceTest, AListenerRemovedOrAddedDuringANotificationIsNotCalledByIt) {
    int removedCalls = 0;
    int addedCalls = 0;
    // Filled in after the remover is registered; the lambda captures it by reference and so reads
    // the final id when it runs.
    int removedId = 0;
    AdServiceListener remover;
    remover.onSdkInitialized = [&](const AdSdkConfiguration&) {
        ads.RemoveListener(removedId);
        AdServiceListener added;
        added.onSdkInitialized = [&](const AdSdkConfiguration&) { ++addedCalls; };
        ads.AddListener(added);
    };
    ads.AddListener(remover);
    AdServiceListener removed;
    removed.onSdkInitialized = [&](const AdSdkConfiguration&) { ++removedCalls; };
    // Added after the remover, so that the removal happens before this listener's turn in the same
    // round.
    removedId = ads.AddListener(removed);

    ads.Initialize();
    Frame();
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(addedCalls, 0);
    EXPECT_EQ(Take(), std::vector<std::string>{"initialised 1"});
}
