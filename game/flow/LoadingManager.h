#pragma once
// The loading screen: fills its bar while the game scene loads in the
// background, gives the first app-open ad its chance, then lets the game
// scene replace this one.
#include <memory>

#include "game/common/Engine.h"

namespace eng {
class AsyncOperation;
class Image;
}  // namespace eng

namespace game {

class ManagerAds;

class LoadingManager : public Component {
public:
    static inline LoadingManager* ins = nullptr;

    Ref<Image> slider;  // drawn by its fill amount
    float timeLoading = 3.0f;
    std::shared_ptr<AsyncOperation> m_asyncOperation;
    bool m_checkShowOpenAds = false;
    float m_timeWaitShowAds = 0.0f;

    // How long (real seconds) an app-open ad asked to show may take to open
    // before the switch goes ahead without it.
    float timeWaitOpenAds = 3.0f;

    static constexpr float kMinWaitBeforeAd = 4.0f;
    static constexpr float kLoadReadyProgress = 0.9f;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CloseOpenAds();

private:
    Sequence IeWaitShowAds();
    Sequence IeWatchOpenAds();
    void OnBarFilled();
    bool CanShowOpenAds() const;
    void AskOpenAds();

    Ref<ManagerAds> subscribedAds_;
    int closeOpenAdsSubscription_ = 0;
    bool activationAllowed_ = false;
};

}  // namespace game
