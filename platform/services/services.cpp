/*
 * Keeps one process-wide set of local services and the clock they share in a function-local
 * static, built on first use. Update moves the clock first, then hands the services the new total
 * rather than the step, so all those it calls see the same time within a frame.
 */
#include "platform/services/services.h"

#include <memory>

namespace platform {
namespace {

struct State {
    std::unique_ptr<Services::LocalSet> local = std::make_unique<Services::LocalSet>();
    double time = 0;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

Services::LocalSet& Services::Local() {
    return *Current().local;
}

void Services::Open(const std::string& dataDir) {
    Local().analytics.Open(dataDir);
    Local().remoteSettings.Open(dataDir);
}

void Services::Update(float dt) {
    State& s = Current();
    s.time += dt;
    LocalSet& local = *s.local;
    local.analytics.Update(s.time);
    local.ads.Update(s.time);
    local.tuning.Update(s.time);
    local.remoteSettings.Update(s.time);
}

double Services::Time() {
    return Current().time;
}

void Services::Reset() {
    // Destroys the old set, so a reference taken earlier from Local() or Ads() must not be used
    // after a Reset.
    Current().local = std::make_unique<LocalSet>();
    Current().time = 0;
}

nlohmann::json Services::Dump() {
    const LocalSet& local = Local();
    return {{"ads", local.ads.Dump()},
            {"analytics", local.analytics.Dump()},
            {"tuning", local.tuning.Dump()},
            {"remoteSettings", local.remoteSettings.Dump()},
            {"haptics", local.haptics.Dump()}};
}

}  // namespace platform
