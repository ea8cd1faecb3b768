#pragma once

#include "platform/services/ad_service.h"
#include "platform/services/consent_service.h"
#include "platform/services/review_service.h"
#include "platform/services/services.h"
#include "platform/services/store_service.h"

// Services for a device that has none. They work from end to end, say on screen what they are, and send
// nothing anywhere. Each reports a failure when the first scene has brought no StandInScreens.
namespace brockwen {

class LocalAds final : public AdService {
 public:
  void Start(std::function<void()> started) override { started(); }
  int SafeAreaWidth() override;
  std::unique_ptr<BannerAd> LoadBanner(const std::string& unitId, int width,
                                       std::function<void(std::string)> failed) override;
  void Load(AdFormat format, const std::string& unitId, Loaded loaded) override;
};

// Where consent is required it remembers the answer, and asks at start-up only until there is one.
class LocalConsent final : public ConsentService {
 public:
  explicit LocalConsent(bool required) : required(required) {}

  void Update(Completion done) override;
  ConsentStatus Status() override { return status; }
  bool AllowsAds() override;
  void AskIfRequired(Completion done) override;
  void LoadForm(Completion loaded) override;
  void ShowForm(Completion dismissed) override;

 private:
  const bool required;
  ConsentStatus status = ConsentStatus::Unknown;
};

// Charges nothing.
class LocalStore final : public StoreService {
 public:
  void SetListener(StoreListener* newListener) override { listener = newListener; }
  void Connect() override;
  void FetchProducts(const std::vector<std::string>& ids) override;
  void Purchase(const Product& product) override;
  void Confirm(const Order& order) override;

 private:
  // In a later frame, as a store would, to whoever listens then.
  void Tell(std::function<void(StoreListener&)> notice);

  StoreListener* listener = nullptr;
};

class LocalReview final : public ReviewService {
 public:
  void Request(std::function<void(std::optional<std::string>)> answered) override;
  void Launch(const std::string& ticket, std::function<void()> finished) override;
};

// Fills the empty places among the services for as long as it lives.
class StandIns final {
 public:
  explicit StandIns(Services& services);
  ~StandIns() { services = given; }

 private:
  Services& services;
  const Services given;
  LocalAds ads;
  LocalConsent consent{/*required=*/false};  // Nothing leaves the device.
  LocalStore store;
  LocalReview review;
};

}  // namespace brockwen
