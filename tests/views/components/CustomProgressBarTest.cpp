/*
 * Drives a progress bar through its values and reads back what the fill image shows after a
 * stretch of manual-clock frames. The fixture puts an empty fill inside an 800-pixel bar and wakes
 * the component before a test sets a value. A plain image is measured by its width, a filled one
 * by its fill amount. Values outside the range, a fill without a sprite and an empty range are
 * covered as well.
 */
#include "views/components/CustomProgressBar.h"

#include "views/ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Common;
using platform::LogLevel;
using platform::ui::RectTransform;

namespace {

// "showcase_bar_fill" is 800 pixels wide in the sprite table.
constexpr float NativeWidth = 800;

class CustomProgressBarTest : public viewstest::ViewsTest {
protected:
    CustomProgressBarTest() {
        platform::ui::Image* back = platform::test::MakeImage(canvas, "Bar", {100, 100, 800, 50});
        fill = platform::test::MakeImage(&back->GetGameObject(), "Fill", {0, 0, 0, 50});
        fill->sprite = "showcase_bar_fill";
        bar = back->GetGameObject().AddComponent<CustomProgressBar>();
        // Assigned before WakeUp(), so the component already has its fill when it wakes.
        bar->fillImage = fill;
        WakeUp();
    }

    float Width() const { return RectTransform::RectSize(fill->GetGameObject()).x; }

    platform::ui::Image* fill = nullptr;
    CustomProgressBar* bar = nullptr;
};

} // namespace

TEST_F(CustomProgressBarTest, AnimatesTheWidthTowardsTheNewValue) {
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    // At half time the ease gives 1 - 0.5 * 0.5 = 0.75, so the width should be near 0.75 * 0.5 *
    // 800 = 300 pixels.
    Wait(0.25);
    // Half the time of the default out-quad ease covers three quarters of the way.
    EXPECT_NEAR(Width(), 0.75f * 0.5f * NativeWidth, 2);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Width(), 0.5f * NativeWidth);
}

TEST_F(CustomProgressBarTest, AValueAboveTheRangeFillsTheBarAndReadsBackAsGiven) {
    // The value is stored as given, while the normalized value and the width stop at 1 and 800
    // pixels.
    bar->SetValue(1.5f, 0.2f);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Width(), NativeWidth);
    EXPECT_FLOAT_EQ(bar->Value(), 1.5f);
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 1);

    // The next animation starts from the clamped old value, not from 1.5 of the width.
    bar->SetValue(0.25f, 0.2f);
    // One frame is enough to tell: an animation starting from 1.5 would still be close to 1200
    // pixels wide.
    Frame();
    EXPECT_LE(Width(), NativeWidth);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Width(), 0.25f * NativeWidth);
}

TEST_F(CustomProgressBarTest, AFilledImageAnimatesItsFillAmount) {
    fill->type = platform::ui::ImageType::Filled;
    fill->fillAmount = 0;
    bar->SetLerpSpeed(0.2f);
    EXPECT_FLOAT_EQ(bar->LerpSpeed(), 0.2f);
    // Below the range the fill is clamped to 0, just as it is clamped to 1 above it.
    bar->SetValue(-3);
    Wait(0.3);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    bar->SetValue(0.6f);
    Wait(0.3);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(Width(), 0) << "the width stays";
}

TEST_F(CustomProgressBarTest, ABarWhoseFillHasNoSpriteIgnoresValues) {
    // The full width comes from the sprite's native size, so without one there is nothing to
    // scale; the value is not stored either.
    fill->sprite.clear();
    bar->SetValue(0.5f);
    Wait(0.6);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_FLOAT_EQ(Width(), 0);
}

TEST_F(CustomProgressBarTest, ARangeWithoutRoomIsLoggedAndIgnored) {
    bar->maxValue = 0;
    bar->SetValue(0.5f);
    EXPECT_TRUE(log.Has(LogLevel::Error, "needs 0 < maxValue"));
    EXPECT_FLOAT_EQ(bar->Value(), 0);
}

TEST_F(CustomProgressBarTest, ResetTakesTheImageOfItsOwnObject) {
    platform::ui::Image* own = platform::test::MakeImage(canvas, "Other", {0, 0, 10, 10});
    // No fill image is assigned here, so Reset() has to find the one next to the component.
    auto* other = own->GetGameObject().AddComponent<CustomProgressBar>();
    other->Reset();
    EXPECT_EQ(other->fillImage.Get(), own);
}
