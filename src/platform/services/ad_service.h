#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brockwen {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// A strip along the bottom of the screen. It is hidden at first, and leaves the screen when it is destroyed.
class BannerAd {
 public:
  virtual ~BannerAd() = default;

  virtual void SetShown(bool shown) = 0;
};

// A loaded advertisement, good for one showing.
class FullScreenAd {
 public:
  // A showing ends with either `closed` or `failed`.
  struct Notices {
    std::function<void()> opened = [] {};
    std::function<void()> rewarded = [] {};
    std::function<void()> closed = [] {};
    std::function<void(std::string error)> failed = [](std::string) {};
  };

  virtual ~FullScreenAd() = default;

  virtual bool CanShow() = 0;
  virtual void Show(Notices notices) = 0;
};

// Its completions and notices may come on any thread.
class AdService {
 public:
  // An advertisement, or else why there is none.
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

  virtual ~AdService() = default;

  virtual void Start(std::function<void()> started) = 0;
  virtual int SafeAreaWidth() = 0;
  virtual std::unique_ptr<BannerAd> LoadBanner(const std::string& unitId, int width,
                                               std::function<void(std::string error)> failed) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, Loaded loaded) = 0;
};

}  // namespace brockwen
