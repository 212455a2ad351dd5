// "DifficultyCurve": the difficulty curve on a screen of its own (curve_drawing.h). Opened from the
// designer, it plays levels 1 to 40 of the shipped tiers at every skill under the easy profile in child
// processes of this program (its --curve command with --json, one per skill, side by side on the machine's
// cores) and draws the curve again as their runs come in; "Designer" goes back. The --curve command with
// --out opens it on the curve it has played, headless, for the PNG.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "tools/level_designer/difficulty_curve.h"
#include "tools/level_designer/worker_group.h"

namespace platform {
class Scene;
}

inline constexpr const char* kCurveScene = "DifficultyCurve";

// What the screen shows: a curve already played (the --curve command), or, without one, the designer's.
struct CurveSession {
    std::optional<DifficultyCurve> played;
    std::string note;  // how it was played, under the title
    static CurveSession& Current();
};

class CurveView : public platform::ComponentOf<CurveView> {
public:
    std::string program;  // the designer's own file, started again as the workers
    CurveRequest request;

    [[nodiscard]] const char* TypeName() const override { return "CurveView"; }
    // Registers the "curve" section of the state dump: runs received and expected, and whether the workers
    // are at it.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { Poll(); }
    // Reads what the workers wrote and redraws the curve now and then.
    void Poll();

    [[nodiscard]] bool Running() const;
    [[nodiscard]] const DifficultyCurve& Curve() const { return curve_; }

private:
    void Draw();

    WorkerGroup workers_;
    DifficultyCurve curve_;
    int received_ = 0, expected_ = 0, drawn_ = -1;
    double drawnAt_ = 0;
};

void BuildCurveScene(platform::Scene& scene);
