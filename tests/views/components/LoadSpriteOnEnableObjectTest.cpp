// An icon fetches its packaged picture the first time it is shown, stays hidden until it comes, logs a
// failed load, and shows the kept picture again on later showings without another load.
#include "views/components/LoadSpriteOnEnableObject.h"

#include "views/ViewsTestSupport.h"

#include "platform/assets/TemplateLoader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

using Common::LoadSpriteOnEnableObject;

namespace {

class LoadSpriteOnEnableTest : public viewstest::ViewsTest {
protected:
    LoadSpriteOnEnableTest() { engine.Templates().RegisterPicture("icons/coin", "panel"); }
    // An inactive icon with its loader; shown by the test.
    LoadSpriteOnEnableObject* Icon(const std::string& address, const std::string& authored = "") {
        platform::GameObject* object = canvas->CreateChild("Icon", false);
        object->GetTransform().size = {10, 10};
        image = object->AddComponent<platform::ui::Image>();
        image->sprite = authored;
        auto* loader = object->AddComponent<LoadSpriteOnEnableObject>();
        loader->icon = image;
        loader->sprite.address = address;
        return loader;
    }

    platform::ui::Image* image = nullptr;
    platform::LogCapture log;
};

} // namespace

TEST_F(LoadSpriteOnEnableTest, AnIconWithoutAPictureIsHiddenUntilItsPictureLoadsThenShownAtItsNativeSize) {
    LoadSpriteOnEnableObject* icon = Icon("icons/coin");
    icon->GetGameObject().SetActive(true);
    EXPECT_FALSE(image->IsEnabled()) << "hidden while loading";
    EXPECT_EQ(engine.Templates().LoadsStarted(), 1);

    Frame();
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->sprite, "panel");
    EXPECT_EQ(image->GetGameObject().GetTransform().size, image->NativeSize());
    EXPECT_NE(image->NativeSize(), (platform::Vector2{10, 10}));

    // Shown again after its picture was loaded: set again, no new load.
    icon->GetGameObject().SetActive(false);
    image->sprite = "";
    icon->GetGameObject().SetActive(true);
    EXPECT_EQ(image->sprite, "panel");
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(engine.Templates().LoadsStarted(), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(LoadSpriteOnEnableTest, AFailedLoadIsLoggedWithTheObjectsNameAndTheIconStaysHidden) {
    engine.Templates().SetFailing("icons/coin", true);
    for (const char* address : {"icons/coin", "icons/nowhere"}) {
        SCOPED_TRACE(address);
        log.Clear();
        LoadSpriteOnEnableObject* icon = Icon(address);
        icon->GetGameObject().SetActive(true);
        Frame();
        EXPECT_FALSE(image->IsEnabled());
        EXPECT_EQ(image->sprite, "");
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Load addressable failed for game object Icon"));
        engine.Destroy(&icon->GetGameObject());
        Frame();
    }
}

TEST_F(LoadSpriteOnEnableTest, AnIconWithAnAuthoredPictureKeepsItAndLoadsNothing) {
    LoadSpriteOnEnableObject* icon = Icon("icons/coin", "star");
    icon->GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(image->sprite, "star");
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(engine.Templates().LoadsStarted(), 0);
}
