/*
 * Checks that the haptics service counts its calls whether or not the device supports them, and
 * logs a line for a call only when it does. Each case sets haptics.supported, makes the same four
 * calls and compares the log lines and the counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services_fixture.h"

namespace {

using platform::Services;

// The lines expected in the log; an empty list means the calls must leave no trace there.
struct HapticsCase {
    const char* supported;
    std::vector<std::string> logged;
};

class HapticsTest : public testing_support::ServicesTest,
                    public ::testing::WithParamInterface<HapticsCase> {};

TEST_P(HapticsTest, CountsEveryCallAndLogsOnlyWhenSupported) {
    Set("haptics.supported", GetParam().supported);
    platform::HapticsService& h = Services::Haptics();
    EXPECT_EQ(h.IsSupported(), std::string(GetParam().supported) == "true");
    h.Vibrate();
    h.TransientPulse(1, 0.5f);
    // The two pulses swap weak and strong values, so mixed-up arguments or a stale last pulse
    // would show in the checks.
    h.TransientPulse(0.25f, 1);
    h.VibrateDevice();
    EXPECT_EQ(lines, GetParam().logged);
    const auto& local = Local().haptics;
    EXPECT_EQ(local.Vibrations(), 1);
    EXPECT_EQ(local.Pulses(), 2);
    EXPECT_EQ(local.DeviceVibrations(), 1);
    EXPECT_FLOAT_EQ(local.LastPulse().intensity, 0.25f);
}

// The last argument names the cases supported_false and supported_true, since gtest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Support, HapticsTest,
                         ::testing::Values(HapticsCase{"false", {}},
                                           HapticsCase{"true",
                                                       {"HAPTICS: vibrate",
                                                        "HAPTICS: pulse intensity 1.00 sharpness 0.50",
                                                        "HAPTICS: pulse intensity 0.25 sharpness 1.00",
                                                        "HAPTICS: device vibrate"}}),
                         [](const auto& info) { return std::string("supported_") + info.param.supported; });

}  // namespace
