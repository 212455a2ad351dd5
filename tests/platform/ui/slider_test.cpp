#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui_fixture.h"

namespace platform::test {
namespace {

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // 800 units wide, from x = -400 to 400 on the canvas.
        slider = &Place("Slider", {0, 300}, {800, 40}).AddComponent<Slider>();
        slider->minValue = 10;
        slider->maxValue = 20;
        slider->AddChangeAction([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, TheValueFollowsADragAcrossTheSlider) {
    Input::Instance().Press(0, Screen({-400, 300}));
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    Input::Instance().Move(0, Screen({0, 300}));
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 15);
    Input::Instance().Move(0, Screen({200, 900}));  // off the slider vertically still drags
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    Input::Instance().Move(0, Screen({900, 300}));  // past the end holds at the maximum
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    Input::Instance().Release(0, Screen({900, 300}));
    Frame();
    EXPECT_EQ(changes, (std::vector<float>{15, 17.5f, 20}));
    // A drag that begins off the slider does not move it.
    Input::Instance().Press(0, Screen({-400, 0}));
    Frame();
    Input::Instance().Move(0, Screen({0, 300}));
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 20);
}

TEST_F(SliderTest, WholeNumbersRangeAndNotification) {
    struct Case {
        bool whole;
        float set;
        float value;
    };
    const Case cases[] = {{false, 12.9f, 12.9f}, {true, 12.9f, 13}, {true, 12.5f, 12},
                          {true, 13.5f, 14},     {false, 25, 20},   {false, -3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
    }
    changes.clear();
    slider->SetValue(slider->Value());
    slider->SetValueWithoutNotify(11);
    EXPECT_TRUE(changes.empty());
    // A range that narrows after the value was set still reads inside it.
    slider->maxValue = 10.5f;
    EXPECT_FLOAT_EQ(slider->Value(), 10.5f);
}

TEST_F(SliderTest, ANotInteractableSliderIgnoresDrags) {
    slider->interactable = false;
    slider->SetValue(12);
    Tap({400, 300});
    EXPECT_FLOAT_EQ(slider->Value(), 12);
}

}  // namespace
}  // namespace platform::test
