#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/backlog.h"

namespace {

using platform::AudioClip;

// A clip registered as the way to make it: made once, by whichever asks first — its length, its samples
// or the backlog.
TEST(AudioClipTest, IsMadeOnceWhenFirstNeeded) {
    platform::backlog::Work(60);
    int made = 0;
    const auto clip = AudioClip::Register(
        "test-lazy",
        [&made] {
            ++made;
            return std::vector<float>{0.5f, -2.0f, 1.0f, 0.0f};
        },
        4);
    EXPECT_EQ(made, 0);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{16384, -32767, 32767, 0})) << "clipped to -1..1";
    platform::backlog::Work(60);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(AudioClip::Find("test-lazy"), clip);
}

}  // namespace
