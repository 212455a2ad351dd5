// Services: where the game finds the outside services, and the clock they answer on. Each service is a small
// interface (ad_service.h, analytics_service.h, tuning_service.h, remote_settings_service.h,
// haptics_service.h); this build carries the embedded local services, which need no network. The services
// live for the whole run, across scenes. Their callbacks are delivered only by Update, the first phase of the
// frame loop, so a callback never runs inside the call that caused it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/ad_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/haptics_service.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_analytics_service.h"
#include "platform/services/local_haptics_service.h"
#include "platform/services/local_remote_settings_service.h"
#include "platform/services/local_tuning_service.h"
#include "platform/services/remote_settings_service.h"
#include "platform/services/tuning_service.h"

namespace platform {

class Services {
public:
    // The services the game calls.
    static AdService& Ads() { return Local().ads; }
    static AnalyticsService& Analytics() { return Local().analytics; }
    static TuningService& Tuning() { return Local().tuning; }
    static RemoteSettingsService& RemoteSettings() { return Local().remoteSettings; }
    static HapticsService& Haptics() { return Local().haptics; }

    // The embedded services behind them: the advert overlay, tests and the state dump read these.
    struct LocalSet {
        LocalAdService ads;
        LocalAnalyticsService analytics;
        LocalTuningService tuning;
        LocalRemoteSettingsService remoteSettings;
        LocalHapticsService haptics;
    };
    static LocalSet& Local();

    // Binds the services that keep files (analytics.jsonl, remote-settings.json) to the data folder.
    static void Open(const std::string& dataDir);
    // Advances the service clock by dt seconds and delivers every callback that came due. Once per frame,
    // before input.
    static void Update(float dt);
    // Seconds on the service clock since the run started (or since Reset).
    static double Time();
    // Fresh services and a clock at 0: no listeners, no pending callbacks, no data folder (tests).
    static void Reset();
    // The services' state for the automation dump.
    static nlohmann::json Dump();
};

}  // namespace platform
