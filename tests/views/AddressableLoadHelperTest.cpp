// Screens made from a packaged template loaded by address: created in a later frame under their parent at
// their child position with their record registered, and nothing at all when the load fails.
#include "views/ScreensTestSupport.h"

#include "views/AddressableLoadHelper.h"
#include "views/ViewRefs.h"
#include "views/ViewsFeature.h"

#include "platform/assets/TemplateLoader.h"
#include "platform/core/GameObject.h"

#include <algorithm>

using screenstest::ScreensTest;

namespace {

// Each test starts the engine, finds the parent object and gives it three children, so a fourth
// child can only come from a load. A test then passes an entry and a callback to the load helper,
// runs frames by hand, and compares the parent's children, the feature's list of records and the
// callback's effect with their state before the call.
class AddressableLoadTest : public ScreensTest {
protected:
    void SetUp() override {
        Start();
        parent = engine.FindByPath("Screens");
        for (const char* name : {"A", "B", "C"})
            parent->CreateChild(name);
        // The record sits on a child of the template's root.
        engine.Templates().Register("screens/shop",
                                    {"ShopScreen", true, [](platform::GameObject& root) {
                                         // The template's own offset is deliberately not zero: the
                                         // success test expects the instance at {0, 0}, which
                                         // shows that the load resets the position. With a zero
                                         // offset here that check would pass without any reset.
                                         root.GetTransform().localPosition = {30, 40};
                                         root.CreateChild("Window")->AddComponent<Views::ViewRefs>()->type =
                                             Views::Data::EnumView::Shop;
                                     }});
    }
    // Only the address and the parent are filled in, so the child position and everything else
    // keep the defaults of the data type.
    Views::AddressableData Entry(const std::string& address) {
        Views::AddressableData data;
        data.AssetReference = address;
        data.ParentForSpawn = parent;
        return data;
    }
    Views::AddressableLoadHelper& Helper() { return *engine.FindObjectOfType<Views::AddressableLoadHelper>(true); }
    // Compares by address, so another record of the same view type does not count as a match.
    bool Registered(const Views::ViewRefs* record) {
        const auto& views = Feature().views;
        return std::any_of(views.begin(), views.end(), [&](const auto& v) { return v.Get() == record; });
    }

    platform::GameObject* parent = nullptr;
};

} // namespace

TEST_F(AddressableLoadTest, ALoadedTemplateIsCreatedLaterAsTheLastChildWithItsChildsRecordRegistered) {
    // A list instead of a flag, so that a second completion would also fail the size check.
    std::vector<platform::GameObject*> completed;
    Helper().LoadAddresablesData(Entry("screens/shop"),
                                 [&](platform::GameObject* instance) { completed.push_back(instance); });
    EXPECT_TRUE(completed.empty()) << "the load completes in a later frame, never inside the call";
    EXPECT_EQ(parent->ChildCount(), 3);

    Frame();
    ASSERT_EQ(completed.size(), 1u);
    platform::GameObject* instance = completed.front();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Parent(), parent);
    EXPECT_EQ(parent->ChildCount(), 4);
    EXPECT_EQ(parent->Child(3), instance) << "child position 9 of four children is the last";
    EXPECT_EQ(instance->GetTransform().localPosition, (platform::Vector2{0, 0}));
    EXPECT_TRUE(Registered(instance->Find("Window")->GetComponent<Views::ViewRefs>()));
}

TEST_F(AddressableLoadTest, AFailedLoadIsLoggedCreatesNothingAndDoesNotComplete) {
    engine.Templates().SetFailing("screens/shop", true);
    // Counted after the start-up, because the scene may already have registered records of its
    // own.
    const size_t recordsBefore = Feature().views.size();
    // Two ways to fail: the first address is registered but set to fail, the second was never
    // registered.
    for (const char* address : {"screens/shop", "screens/nowhere"}) {
        SCOPED_TRACE(address);
        // Cleared on each pass, so each error found below was logged for the address being tried.
        log.Clear();
        bool completed = false;
        Helper().LoadAddresablesData(Entry(address), [&](platform::GameObject*) { completed = true; });
        // One frame more than the successful load needs, so a late completion would still be
        // noticed.
        Frames(2);
        EXPECT_FALSE(completed);
        EXPECT_EQ(parent->ChildCount(), 3);
        EXPECT_EQ(Feature().views.size(), recordsBefore);
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, address));
    }
}
