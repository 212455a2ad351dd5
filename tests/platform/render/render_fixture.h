// Scenes for drawing tests: a main camera, sprites of known sizes, and a headless software target to read
// pixels back from. The screen is put back to the 540 × 960 design size around every test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/scene.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"

namespace platform::test {

// A plain picture of w × h pixels in one colour, registered under name.
inline Sprite SolidSprite(const std::string& name, int w, int h, float pixelsPerUnit = 100,
                          Rgba8 colour = {255, 255, 255, 255}) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Set(x, y, colour);
    return SpriteRegistry::Register(name, std::move(b), pixelsPerUnit);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Configure(540, 960); }
    void TearDown() override { Screen::Configure(540, 960); }

    Camera& MainCamera(Vec3 position = {0, 0, -10}, float size = 5) {
        Object& o = scene.CreateObject("Main Camera");
        o.SetTag("MainCamera");
        o.SetPosition(position);
        Camera& c = o.AddComponent<Camera>();
        c.orthographicSize = size;
        return c;
    }

    // Draws the world on a fresh 540 × 960 software target and reads it back.
    Bitmap DrawnWorld() {
        auto target = RenderTarget::CreateSoftware(540, 960);
        target->Clear({0, 0, 0, 1});
        DrawWorld(scene, *target);
        return target->ReadPixels();
    }

    Scene scene{"RenderTest"};
};

}  // namespace platform::test
