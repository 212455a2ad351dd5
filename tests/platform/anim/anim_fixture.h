// A scene with one animated object, stepped with frames of an exact binary length so state times add up
// without rounding.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "support/scene_fixture.h"

namespace anim_testing {

inline constexpr float kStep = 0.125f;

class AnimFixture {
public:
    // Puts an object "Actor" with an animator of the graph into play and runs its first update.
    platform::Animator& Spawn(std::shared_ptr<const platform::AnimatorController> graph) {
        platform::Object& o = f.scene.CreateObject("Actor");
        platform::Animator& a = o.AddComponent<platform::Animator>(std::move(graph));
        Frame();
        return a;
    }
    void Frame(float dt = kStep) { f.Frame(dt); }
    void Frames(int n, float dt = kStep) { f.Frames(n, dt); }

    testing_support::SceneFixture f;
};

// The warnings logged while it lives.
class WarningLog {
public:
    WarningLog()
        : id_(platform::AddLogSink([this](platform::LogLevel level, const std::string& line) {
              if (level == platform::LogLevel::Warning) lines.push_back(line);
          })) {}
    ~WarningLog() { platform::RemoveLogSink(id_); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    [[nodiscard]] bool Contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace anim_testing
