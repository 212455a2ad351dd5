// An ads listener that ignores every answer, for tests that must name one to ask for an advert.
#pragma once

#include <string>

#include "platform/services/ad_service.h"

namespace testing_support {

struct NullAdsListener : platform::AdsListener {
    void OnAdsReady(const std::string&) override {}
    void OnAdsError(const std::string&) override {}
    void OnAdsStarted(const std::string&) override {}
    void OnAdsFinished(const std::string&, platform::AdResult) override {}
};

}  // namespace testing_support
