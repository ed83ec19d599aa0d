#include "views/components/ShineComponent.h"
#include "views/components/CutoutMaskUI.h"

#include "views/ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

using namespace Common;
using platform::ui::Material;

namespace {

class ShineComponentTest : public viewstest::ViewsTest {
protected:
    ShineComponentTest() {
        image = platform::test::MakeImage(canvas, "Coin", {0, 0, 100, 100});
        shine = image->GetGameObject().AddComponent<ShineComponent>();
    }
    float Location() const { return image->material->GetFloat("_ShineLocation", -1); }

    platform::ui::Image* image = nullptr;
    ShineComponent* shine = nullptr;
};

} // namespace

TEST_F(ShineComponentTest, StartsAThreeSecondSweepEveryFiveSecondsAfterBeingEnabled) {
    ASSERT_TRUE(image->material) << "an image without a material gets its own";
    Wait(4.9);
    EXPECT_FLOAT_EQ(Location(), -1) << "nothing in the first five seconds";
    Wait(0.2);
    EXPECT_GE(Location(), 0);
    EXPECT_LT(Location(), 0.2f);
    float last = Location();
    for (int i = 0; i < 5; ++i) {
        Wait(0.5);
        EXPECT_GT(Location(), last) << "the band moves across, step " << i;
        last = Location();
    }
    Wait(0.5);
    EXPECT_FLOAT_EQ(Location(), 1) << "the sweep lasts three seconds";
    Wait(1.8);
    EXPECT_FLOAT_EQ(Location(), 1) << "and stays at the end until the next, five seconds after it began";
    Wait(0.3);
    EXPECT_LT(Location(), 0.2f);
}

TEST_F(ShineComponentTest, EnablingAgainStartsTheWaitOver) {
    Wait(4);
    shine->SetEnabled(false);
    shine->SetEnabled(true);
    Wait(4);
    EXPECT_FLOAT_EQ(Location(), -1);
    Wait(1.2);
    EXPECT_GE(Location(), 0);
    EXPECT_LT(Location(), 1);
}

TEST_F(ShineComponentTest, SharedMaterialKeepsItsOwnValuesUnderAShineAlreadyThere) {
    auto shared = std::make_shared<Material>("Coins");
    shared->SetFloat("_Emission", 1.25f);
    auto* other = platform::test::MakeImage(canvas, "Other", {0, 200, 100, 100});
    other->material = shared;
    other->GetGameObject().AddComponent<ShineComponent>();
    EXPECT_EQ(other->material, shared) << "a given material is the one shone on";
    Wait(6);
    EXPECT_GT(shared->GetFloat("_ShineLocation", -1), 0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Emission"), 1.25f);
}

TEST(CutoutMaskUI, DrawsWithAFreshCopyThatCutsOutMasks) {
    platform::Engine engine;
    auto* image = platform::test::MakeBox(platform::test::MakeCanvas(engine), "Hole", {0, 0, 10, 10})
                      ->AddComponent<CutoutMaskUI>();
    const std::shared_ptr<Material> plain = image->GetMaterialForRendering();
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->CutsOutMasks()) << "also without a material of its own";

    image->material = std::make_shared<Material>("Frame");
    image->material->SetFloat("_Emission", 1.5f);
    const std::shared_ptr<Material> first = image->GetMaterialForRendering();
    const std::shared_ptr<Material> second = image->GetMaterialForRendering();
    EXPECT_NE(first, image->material);
    EXPECT_NE(first, second) << "a new copy each time it is asked";
    EXPECT_FLOAT_EQ(first->GetFloat("_StencilComp"), Material::StencilNotEqual);
    EXPECT_FLOAT_EQ(first->GetFloat("_Emission"), 1.5f);
    EXPECT_EQ(first->Name(), "Frame");
    EXPECT_FALSE(image->material->CutsOutMasks()) << "its normal material is left as it was";
}
