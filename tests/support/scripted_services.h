/*
 * Doubles for the advertisement, consent and store services that write down requests as lines and
 * leave the outcome to the test. The advertisement double holds the callbacks it is given until
 * the test calls them, the consent double answers before its method returns, and the store double
 * answers nothing, since the test speaks to the listener directly. Banners and full-screen
 * advertisements write into the service that made them, so it must outlive them.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/services/ad_service.h"
#include "platform/services/consent_service.h"
#include "platform/services/store_service.h"

// Services that note what they are asked, and say only what a test makes them say. Declare them before the
// Player that uses them.
namespace brockwen {

using Lines = std::vector<std::string>;

class ScriptedAds final : public AdService {
 public:
  // What has been asked since the last time, such as "load rewarded" or "hide banner".
  Lines TakeCalls() { return std::exchange(calls, {}); }

  // These answer the load that is waiting.
  void Deliver(AdFormat format) { TakeLoad(format)(std::make_shared<Ad>(*this, format), ""); }
  void Refuse(AdFormat format) { TakeLoad(format)(nullptr, "no fill"); }

  // Completes nothing by itself: the start stays pending until the test calls started.
  void Start(std::function<void()> completion) override {
    calls.push_back("start");
    started = std::move(completion);
  }

  int SafeAreaWidth() override { return width; }

  std::unique_ptr<BannerAd> LoadBanner(const std::string&, int bannerWidth,
                                       std::function<void(std::string)> failed) override {
    calls.push_back(fmt::format("load banner {}", bannerWidth));
    bannerFailed = std::move(failed);
    return std::make_unique<Banner>(*this);
  }

  // One load waits for each format; a second of the same format replaces the first, whose callback
  // is dropped uncalled.
  void Load(AdFormat format, const std::string&, Loaded loaded) override {
    calls.push_back("load " + Name(format));
    loads[format] = std::move(loaded);
  }

  int width = 400;
  bool canShow = true;
  std::function<void()> started;
  std::function<void(std::string)> bannerFailed;
  FullScreenAd::Notices showing;  // Of the advertisement that was shown last.

 private:
  struct Banner final : BannerAd {
    explicit Banner(ScriptedAds& service) : service(service) {}
    // Writes a line on destruction, which shows a test when the program lets a banner go.
    ~Banner() override { service.calls.push_back("destroy banner"); }
    void SetShown(bool shown) override { service.calls.push_back(shown ? "show banner" : "hide banner"); }

    ScriptedAds& service;
  };

  struct Ad final : FullScreenAd {
    Ad(ScriptedAds& service, AdFormat format) : service(service), format(format) {}
    bool CanShow() override { return service.canShow; }
    void Show(Notices notices) override {
      service.calls.push_back("show " + Name(format));
      service.showing = std::move(notices);
    }

    ScriptedAds& service;
    AdFormat format;
  };

  static std::string Name(AdFormat format) {
    if (format == AdFormat::AppOpen) return "app-open";
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
  }

  // Empties the slot before the callback runs, so a load that the callback itself starts stays
  // waiting instead of being wiped. Without a waiting load this gives an empty function, and
  // calling it throws std::bad_function_call.
  Loaded TakeLoad(AdFormat format) { return std::exchange(loads[format], {}); }

  Lines calls;
  std::map<AdFormat, Loaded> loads;
};

// Answers at once, with the errors that are set.
struct ScriptedConsent final : ConsentService {
  void Update(Completion done) override { Answer("update", done, updateError); }
  ConsentStatus Status() override { return status; }
  bool AllowsAds() override { return allowsAds; }
  // Shares formError with ShowForm, so a test that sets it fails both.
  void AskIfRequired(Completion done) override { Answer("ask if required", done, formError); }
  void LoadForm(Completion loaded) override { Answer("load form", loaded, loadError); }
  void ShowForm(Completion dismissed) override { Answer("show form", dismissed, formError); }

  // Notes the call before answering, so that calls made from within done come after it in the
  // list. An unset error is passed on as an empty optional.
  void Answer(std::string call, const Completion& done, const std::optional<std::string>& error) {
    calls.push_back(std::move(call));
    done(error);
  }

  ConsentStatus status = ConsentStatus::Obtained;
  bool allowsAds = true;
  std::optional<std::string> updateError;
  std::optional<std::string> loadError;
  std::optional<std::string> formError;
  Lines calls;
};

// A test gives the notices to `listener` itself.
struct ScriptedStore final : StoreService {
  void SetListener(StoreListener* newListener) override { listener = newListener; }
  void Connect() override { Note("connect"); }
  void FetchProducts(const Lines& ids) override { Note(fmt::format("fetch {}", fmt::join(ids, " "))); }
  void Purchase(const Product& product) override { Note("purchase " + product.id); }
  void Confirm(const Order& order) override { Note(fmt::format("confirm {}", fmt::join(order.cart, " "))); }

  // When broken is set the call throws before it is noted, so calls holds just what was accepted.
  void Note(std::string call) {
    if (broken) throw std::runtime_error("out of order");
    calls.push_back(std::move(call));
  }

  Lines TakeCalls() { return std::exchange(calls, {}); }

  StoreListener* listener = nullptr;
  bool broken = false;
  Lines calls;
};

}  // namespace brockwen
