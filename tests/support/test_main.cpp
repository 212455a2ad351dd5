#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"

int main(int argc, char** argv) {
    // Tests never open a real window or sound device, whatever the machine has.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    platform::SetLogToStderr(false);
    return RUN_ALL_TESTS();
}
