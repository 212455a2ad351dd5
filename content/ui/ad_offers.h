// The adverts of the gameplay scene: a rewarded advert on each of the two end-screen offers, each with the
// dialog it shows beside its button when the advert is skipped; the banner; the remote settings listener.
#pragma once

namespace platform {
class Scene;
}  // namespace platform
class Main;

namespace content {

// After the end screen: the offers are Main's getExtraStarsButton and secondChanceButton.
void BuildAdOffers(platform::Scene& scene, Main& main);

}  // namespace content
