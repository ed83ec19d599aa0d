/*
 * Drives the consent service through its callback-style calls with an engine that the tests tick
 * by hand: a call is made, a frame runs, and then its answer is expected. The fixture keeps one
 * folder through a test, so a restart over it plays the part of a new launch that finds the stored
 * status and choice. Forms are seen in two ways, through the listener that fills a list of shown
 * kinds and through the open form that the service reports, and they close by a given answer or an
 * automatic one.
 */
#include "platform/consent/LocalConsentService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

class LocalConsentServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests running side by side out of each other's
        // files.
        folder = std::filesystem::temp_directory_path() /
                 ("merge-consent-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A run that was killed skips TearDown, and its process id may come round again, so old
        // state is cleared before the service reads the folder.
        std::filesystem::remove_all(folder);
        Restart();
    }
    void TearDown() override {
        // The service goes before the members it refers to: its listener captures the fixture and
        // writes into shown, which is declared after it and would be destroyed first.
        consent.reset();
        std::filesystem::remove_all(folder);
    }

    // Stands for closing and starting the game: the folder and the engine stay, the service is
    // new. The old one is reset first because a plain assignment would build the new one while the
    // old one still lives on the same folder.
    void Restart(bool required = true) {
        consent.reset();
        shown.clear();
        consent = std::make_unique<LocalConsentService>(engine, LocalConsentOptions{folder.string(), required, {}});
        // The listener belongs to one instance, so it is set again after each restart.
        consent->SetFormListener([this](ConsentFormKind kind) { shown.push_back(kind); });
    }

    void Frame() { engine.Tick(1.0 / 60); }

    // Calls, checks that nothing comes back inside the call, runs one frame and returns the answer.
    template <class Call> std::optional<ConsentError> Await(Call&& call) {
        // The callback writes into these locals by reference, so Await suits calls that answer
        // within the one frame it runs.
        int answers = 0;
        std::optional<ConsentError> error;
        call([&](const std::optional<ConsentError>& e) {
            error = e;
            ++answers;
        });
        EXPECT_EQ(answers, 0) << "answered inside the call";
        Frame();
        EXPECT_EQ(answers, 1);
        // Empty means success, so EXPECT_FALSE around Await or Update reads as "no error".
        return error;
    }
    std::optional<ConsentError> Update(bool underAge = false) {
        return Await([&](auto done) { consent->RequestConsentInfoUpdate({underAge}, done); });
    }

    // Declared before the service that is built on it, so it outlives the service.
    Engine engine;
    std::filesystem::path folder;
    std::unique_ptr<LocalConsentService> consent;
    std::vector<ConsentFormKind> shown;
};

// Compares codes without looking into an empty optional. Success reads as 0, so the injected codes
// 1 and 4 cannot be confused with it.
int CodeOf(const std::optional<ConsentError>& error) {
    return error ? error->code : 0;
}

} // namespace

TEST_F(LocalConsentServiceTest, AFailedUpdateAnswersItsCodeAndMessageAndLeavesTheStatus) {
    // The injected error is used up by one call: the first update answers code 1 and the second
    // one goes through to Required.
    consent->FailNext(ConsentCall::InfoUpdate, {1, "internal trouble"});
    const auto error = Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
    EXPECT_EQ(error->message, "internal trouble");
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(Update()) << "only the next call fails";
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(LocalConsentServiceTest, WhereConsentIsNotRequiredNoFormIsShown) {
    Restart(false);
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::NotRequired);
    // Asking for a form "if required" succeeds with nothing to show, while asking for the privacy
    // options outright is an error here.
    EXPECT_FALSE(Await([&](auto done) { consent->LoadAndShowConsentFormIfRequired(done); }));
    EXPECT_EQ(CodeOf(Await([&](auto done) { consent->ShowPrivacyOptionsForm(done); })),
              static_cast<int>(ConsentErrorCode::InvalidOperation));
    EXPECT_TRUE(shown.empty());

    // The options ask for consent again, so the under-age tag has to bring about NotRequired.
    Restart(true);
    EXPECT_FALSE(Update(true));
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::NotRequired) << "tagged under the age of consent";
}

TEST_F(LocalConsentServiceTest, RequiredConsentIsObtainedThroughTheFrontEndAndRemembered) {
    EXPECT_FALSE(Update());
    ASSERT_EQ(consent->GetConsentStatus(), ConsentStatus::Required);

    int dismissed = 0;
    // Starts with an error inside, so that the empty value checked later proves that the callback
    // overwrote it.
    std::optional<ConsentError> error{ConsentError{}};
    consent->LoadAndShowConsentFormIfRequired([&](const std::optional<ConsentError>& e) {
        error = e;
        ++dismissed;
    });
    EXPECT_FALSE(consent->OpenForm()) << "the form loads first";
    Frame();
    EXPECT_EQ(shown, std::vector<ConsentFormKind>{ConsentFormKind::Consent});
    EXPECT_EQ(consent->OpenForm(), ConsentFormKind::Consent);
    Frame();
    Frame();
    EXPECT_EQ(dismissed, 0) << "the form stays until the player answers";

    EXPECT_TRUE(consent->AnswerForm(ConsentChoice::DoNotConsent));
    // An answer closes the form at once, but the caller hears of the dismissal in the next frame.
    EXPECT_FALSE(consent->OpenForm());
    EXPECT_EQ(dismissed, 0);
    Frame();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(error);
    // Obtained says that the player has answered, not that the answer was yes; the choice itself
    // is kept apart from it.
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(consent->StoredChoice(), ConsentChoice::DoNotConsent);

    Restart();
    // Read before any update, so both values can come only from the folder.
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(consent->StoredChoice(), ConsentChoice::DoNotConsent);
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(Await([&](auto done) { consent->LoadAndShowConsentFormIfRequired(done); }));
    EXPECT_TRUE(shown.empty()) << "no form once the player has chosen";
}

TEST_F(LocalConsentServiceTest, ThePrivacyOptionsFormLetsThePlayerChangeTheChoice) {
    consent->SetAutoAnswer(ConsentChoice::Consent);
    EXPECT_FALSE(Update());
    int answered = 0;
    consent->LoadAndShowConsentFormIfRequired([&](const std::optional<ConsentError>&) { ++answered; });
    // Two frames: one for the form to load, one for the dismissal to be delivered after the
    // answer.
    Frame();
    Frame();
    EXPECT_EQ(answered, 1) << "shown, answered by itself and dismissed";
    ASSERT_EQ(consent->StoredChoice(), ConsentChoice::Consent);
    // Without this the next form would answer itself and never be seen open.
    consent->SetAutoAnswer(std::nullopt);

    int dismissed = 0;
    consent->ShowPrivacyOptionsForm([&](const std::optional<ConsentError>& e) {
        EXPECT_FALSE(e);
        ++dismissed;
    });
    Frame();
    EXPECT_EQ(consent->OpenForm(), ConsentFormKind::PrivacyOptions);
    // The refused second call gets its own answer and leaves the first form open, with its
    // callback still waiting.
    EXPECT_EQ(CodeOf(Await([&](auto done) { consent->ShowPrivacyOptionsForm(done); })),
              static_cast<int>(ConsentErrorCode::InvalidOperation))
        << "one form at a time";
    EXPECT_TRUE(consent->AnswerForm(ConsentChoice::DoNotConsent));
    Frame();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(consent->StoredChoice(), ConsentChoice::DoNotConsent);
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Obtained);
}

TEST_F(LocalConsentServiceTest, FormErrorsAndAMissingNetworkAnswerWithoutAForm) {
    // Brings the status to Required first, so that a form would be due if nothing went wrong.
    EXPECT_FALSE(Update());
    consent->FailNext(ConsentCall::ConsentForm, {4, "form timed out"});
    const auto failed = Await([&](auto done) { consent->LoadAndShowConsentFormIfRequired(done); });
    EXPECT_EQ(CodeOf(failed), 4);

    engine.GetDevice().reachability = NetworkReachability::NotReachable;
    const int internet = static_cast<int>(ConsentErrorCode::Internet);
    EXPECT_EQ(CodeOf(Update()), internet);
    EXPECT_EQ(CodeOf(Await([&](auto done) { consent->LoadAndShowConsentFormIfRequired(done); })), internet);
    EXPECT_EQ(CodeOf(Await([&](auto done) { consent->ShowPrivacyOptionsForm(done); })), internet);
    // One more frame, in case a form were to turn up late.
    Frame();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(LocalConsentServiceTest, AnAnswerWithNoFormOpenIsIgnored) {
    LogCapture log;
    EXPECT_FALSE(consent->AnswerForm(ConsentChoice::Consent));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no form is open"));
    EXPECT_FALSE(consent->StoredChoice());
}

TEST_F(LocalConsentServiceTest, AnUnreadableStateFileIsLoggedAndStartsFromNoAnswer) {
    for (const char* text : {"{not json", R"({"status":7,"choice":1})", R"({"status":"3","choice":1})", "[]"}) {
        // The old service is gone before its file is overwritten, so it cannot touch the broken
        // text.
        consent.reset();
        std::filesystem::create_directories(folder);
        std::ofstream(folder / LocalConsentService::FileName, std::ios::trunc) << text;
        // Captures before Restart, which is where the file is read, and starts empty in each round
        // so that an earlier round's error cannot satisfy the check.
        LogCapture log;
        Restart();
        EXPECT_TRUE(log.Has(LogLevel::Error, "is unreadable")) << text;
        EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Unknown) << text;
        EXPECT_FALSE(consent->StoredChoice()) << text;
    }
}
