/*
 * Answers the calls for advertisements, consent, purchases and reviews on the device itself,
 * mostly by opening a dialog of StandInScreens. Advertisements, consent and the review request
 * answer through callbacks, often before the call returns, while the store's notices are posted to
 * the engine. Consent needs Update first, since its status starts as Unknown and only Required
 * leads to a question. StandIns puts these services into the places that are null and restores the
 * former set when it is destroyed.
 */
#include "stand_ins/stand_ins.h"

#include "core/save_file_manager.h"
#include "core/text_manager.h"
#include "engine/engine.h"
#include "stand_ins/screens.h"

namespace brockwen {
namespace {

constexpr char NoScreens[] = "The first scene holds no StandInScreens.";
constexpr char ConsentFile[] = "consent";
constexpr char AdsAllowedKey[] = "ads_allowed";

class LocalBanner final : public BannerAd {
 public:
  ~LocalBanner() override { SetShown(false); }

  void SetShown(bool shown) override {
    // LoadBanner returns a banner even when there are no screens, and the destructor comes through
    // here too, so a missing instance has to be expected.
    if (StandInScreens::Exists()) StandInScreens::Instance().banner->SetActive(shown);
  }
};

class LocalFullScreenAd final : public FullScreenAd {
 public:
  explicit LocalFullScreenAd(AdFormat format) : format(format) {}

  bool CanShow() override { return !spent; }

  void Show(Notices notices) override {
    // Marked before the card opens, because the card calls opened() at once and CanShow must
    // already be false by then. Each advertisement is good for one showing.
    spent = true;
    StandInScreens::Instance().card->Show(format == AdFormat::Rewarded, std::move(notices));
  }

 private:
  const AdFormat format;
  bool spent = false;
};

}  // namespace

int LocalAds::SafeAreaWidth() { return static_cast<int>(DesignSize.x); }

std::unique_ptr<BannerAd> LocalAds::LoadBanner(const std::string&, int,
                                               std::function<void(std::string)> failed) {
  // On failure the caller hears the message during the call and still receives a banner, not null.
  if (!StandInScreens::Exists()) failed(NoScreens);
  return std::make_unique<LocalBanner>();
}

void LocalAds::Load(AdFormat format, const std::string&, Loaded loaded) {
  if (!StandInScreens::Exists()) return loaded(nullptr, NoScreens);
  loaded(std::make_shared<LocalFullScreenAd>(format), {});
}

void LocalConsent::Update(Completion done) {
  try {
    if (!required) {
      status = ConsentStatus::NotRequired;
    } else {
      // What counts is that an answer exists, not what it was: a saved refusal gives Obtained as
      // well. If reading fails, the status stays as it was and the error's text goes to done.
      const bool answered = SaveFileManager::KeyExists(AdsAllowedKey, ConsentFile);
      status = answered ? ConsentStatus::Obtained : ConsentStatus::Required;
    }
  } catch (const SaveError& error) {
    return done(error.what());
  }
  done({});
}

bool LocalConsent::AllowsAds() {
  // Obtained covers yes and no alike, so the saved answer must be read too.
  return !required ||
         (status == ConsentStatus::Obtained && SaveFileManager::Load(AdsAllowedKey, ConsentFile, false));
}

void LocalConsent::AskIfRequired(Completion done) {
  // Unknown also ends here without a question, which is why Update has to come first.
  if (status != ConsentStatus::Required) return done({});
  LoadForm([this, done](const std::optional<std::string>& error) { error ? done(error) : ShowForm(done); });
}

void LocalConsent::LoadForm(Completion loaded) {
  if (!StandInScreens::Exists()) return loaded(NoScreens);
  loaded({});
}

void LocalConsent::ShowForm(Completion dismissed) {
  StandInScreens::Instance().consentForm->Ask([this, dismissed](bool allowed) {
    // Saved before dismissed() runs, so AllowsAds already follows the new answer there. If consent
    // is not required, the answer is saved but the status is left alone.
    SaveFileManager::Save(AdsAllowedKey, allowed, ConsentFile);
    if (required) status = ConsentStatus::Obtained;
    dismissed({});
  });
}

void LocalStore::Connect() {
  Tell([](StoreListener& to) {
    // The check runs when the notice is delivered, not when Connect is called.
    StandInScreens::Exists() ? to.OnStoreConnected() : to.OnStoreDisconnected(NoScreens);
  });
}

void LocalStore::FetchProducts(const std::vector<std::string>& ids) {
  std::vector<Product> products;
  for (const std::string& id : ids) {
    const StoreSheet::Listing* listing = StandInScreens::Instance().storeSheet->Find(id);
    // Unknown ids are left out: three ids with one unknown give two products. The listener is told
    // even if the list is empty.
    if (listing) products.push_back({id, TextManager::Get(listing->price)});
  }
  Tell([products](StoreListener& to) { to.OnProductsFetched(products); });
}

void LocalStore::Purchase(const Product& product) {
  StoreSheet& sheet = *StandInScreens::Instance().storeSheet;
  const StoreSheet::Listing* listing = sheet.Find(product.id);
  // Thrown at the call, before the sheet opens. For a listed product the answer comes later
  // through the listener: accepting gives a pending order, and Confirm reports it as confirmed.
  if (!listing) throw std::invalid_argument("The store does not sell " + product.id);
  sheet.AskToBuy(*listing, [this, order = Order{{product.id}}](bool accepted) {
    Tell([=](StoreListener& to) {
      accepted ? to.OnPurchasePending(order)
               : to.OnPurchaseFailed(order, {"Cancelled", "The player closed the sheet."});
    });
  });
}

void LocalStore::Confirm(const Order& order) {
  Tell([order](StoreListener& to) { to.OnPurchaseConfirmed(order, {}); });
}

void LocalStore::Tell(std::function<void(StoreListener&)> notice) {
  Engine::Current().Post([this, notice = std::move(notice)] {
    // With nobody listening at that moment the notice is dropped, not kept.
    if (listener) notice(*listener);
  });
}

void LocalReview::Request(std::function<void(std::optional<std::string>)> answered) {
  // An empty ticket means there is no review to launch; ClearDialog then does not call Launch.
  if (!StandInScreens::Exists()) return answered({});
  answered("local");
}

void LocalReview::Launch(const std::string&, std::function<void()> finished) {
  StandInScreens::Instance().ShowReviewNote(std::move(finished));
}

// The copy in given is taken before any place is filled, so it still has the nulls. The pointers
// set here lead into this object; the destructor puts the copy back before the members they point
// to are destroyed.
StandIns::StandIns(Services& services) : services(services), given(services) {
  if (!services.ads) services.ads = &ads;
  if (!services.consent) services.consent = &consent;
  if (!services.store) services.store = &store;
  if (!services.review) services.review = &review;
}

}  // namespace brockwen
