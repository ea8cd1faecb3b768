/*
 * Sells the three donations through the platform's store. OnStart connects, the connection fetches
 * the products, and only then can BuyProduct send a request; the store answers through the On...
 * callbacks. A paid order arrives as pending, is checked and thanked for, and is then confirmed to
 * the store. isPurchaseInProgress allows one request at a time, so each callback that ends a
 * request must clear it, or no further donation could be made.
 */
#include "donations/purchaser.h"

#include <algorithm>

#include "ads/admob_manager.h"
#include "core/text_manager.h"
#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "platform/log.h"

namespace brockwen {
namespace {

constexpr int ThanksText = 44;
// Coming back from the store's own screens is not a return from a long absence.
constexpr float AppOpenBlockSeconds = 300;

bool IsDonationProduct(const std::string& id) {
  return id == Purchaser::ProductIdDonate1 || id == Purchaser::ProductIdDonate2 ||
         id == Purchaser::ProductIdDonate3;
}

// For the log only: an empty cart or an empty id still gives a readable line.
std::string GetFirstProductInOrder(const Order& order) {
  return order.cart.empty() || order.cart.front().empty() ? "unknown product" : order.cart.front();
}

}  // namespace

void Purchaser::Read(Settings& settings) {
  settings.Optional("txtDonation1", txtDonation1);
  settings.Optional("txtDonation2", txtDonation2);
  settings.Optional("txtDonation3", txtDonation3);
  settings.Required("resultDialog", resultDialog);
  settings.Required("resultText", resultText);
}

// The entries capture this component, so they must not be called after it is gone.
void Purchaser::Offer(Operations& operations) {
  operations["BuyDonate1"] = [this] { BuyDonate1(); };
  operations["BuyDonate2"] = [this] { BuyDonate2(); };
  operations["BuyDonate3"] = [this] { BuyDonate3(); };
}

// The listener is set before OnStart connects, so that an answer given during Connect already
// finds it.
void Purchaser::OnCreate() {
  storeController = Engine::Current().platform.services.store;
  storeController->SetListener(this);
}

void Purchaser::OnStart() {
  LogInformation("Connecting to the app store.");
  try {
    // A failure here leaves isStoreConnected false: the scene goes on, and BuyProduct just logs a
    // warning.
    storeController->Connect();
  } catch (const std::exception& error) {
    LogError("Store connection threw an exception: {}", error.what());
  }
}

// The store is not owned here and must not go on calling a destroyed component.
void Purchaser::OnDestroy() { storeController->SetListener(nullptr); }

void Purchaser::OnStoreConnected() {
  isStoreConnected = true;
  LogInformation("Store connected.");
  storeController->FetchProducts({ProductIdDonate1, ProductIdDonate2, ProductIdDonate3});
}

// Dropping the products forces a new fetch before the next purchase. A request under way is given
// up too, since its answer may not come.
void Purchaser::OnStoreDisconnected(const std::string& message) {
  isStoreConnected = false;
  isPurchaseInProgress = false;
  availableProducts.clear();
  LogWarning("Store disconnected: {}", message);
}

void Purchaser::OnProductsFetched(const std::vector<Product>& products) {
  availableProducts.clear();
  for (const Product& product : products) {
    // Keeps only what can be bought now. If one of the three is unavailable, the log says 2/3, its
    // label keeps its text, and BuyProduct refuses it.
    if (IsDonationProduct(product.id) && product.available) availableProducts[product.id] = product;
  }
  SetLocalizedPrice(txtDonation1, ProductIdDonate1);
  SetLocalizedPrice(txtDonation2, ProductIdDonate2);
  SetLocalizedPrice(txtDonation3, ProductIdDonate3);
  LogInformation("Donation products fetched: {}/3.", availableProducts.size());
}

void Purchaser::SetLocalizedPrice(Label* label, const std::string& id) const {
  // A scene may leave out a price label, which makes the pointer null.
  if (label && availableProducts.contains(id)) label->SetText(availableProducts.at(id).localizedPrice);
}

void Purchaser::OnProductsFetchFailed(int failedCount, const std::string& reason) {
  LogWarning("Products fetch failed for {} products: {}", failedCount, reason);
}

void Purchaser::BuyProduct(const std::string& id) {
  // The check for the id also protects the at() below, which would throw for a missing product.
  if (!isStoreConnected || !availableProducts.contains(id)) {
    return LogWarning("Product is not ready for purchase: {}.", id);
  }
  if (isPurchaseInProgress) return LogWarning("Another purchase is already in progress.");
  // Set before the request, because a store that answers within the call clears it; setting it
  // afterwards would block later purchases.
  isPurchaseInProgress = true;
  AdmobManager::Instance().BlockAppOpenAdForSeconds(AppOpenBlockSeconds);
  try {
    storeController->Purchase(availableProducts.at(id));
  } catch (const std::exception& error) {
    // After an exception no callback can be counted on to clear the flag.
    isPurchaseInProgress = false;
    LogError("Purchase request threw an exception: {}", error.what());
  }
}

// Does not ask whether a request was under way, so an order that arrives unprompted is handled in
// the same way.
void Purchaser::OnPurchasePending(const Order& order) {
  isPurchaseInProgress = false;
  // Needs its own test, because all_of is true for an empty cart.
  if (order.cart.empty())
    return LogError("Purchase cannot be confirmed because the order contains no products.");
  // One unknown product holds back the whole order: there are no thanks and no confirmation.
  if (!std::ranges::all_of(order.cart, IsDonationProduct)) {
    return LogError("Purchase cannot be confirmed because the order contains an unknown product.");
  }
  resultText->SetText(TextManager::Get(ThanksText));
  resultDialog->SetActive(true);
  storeController->Confirm(order);
}

// Called with the outcome of Confirm; `failure` is empty when it succeeded. The thanks are already
// on the screen, so this only logs.
void Purchaser::OnPurchaseConfirmed(const Order& order, const std::optional<OrderFailure>& failure) {
  isPurchaseInProgress = false;
  if (failure) return LogError("Purchase confirmation failed: {}, {}", failure->reason, failure->details);
  LogInformation("Purchase confirmed: {}.", GetFirstProductInOrder(order));
}

void Purchaser::OnPurchaseFailed(const Order& order, const OrderFailure& failure) {
  isPurchaseInProgress = false;
  LogWarning("Purchase failed: {}, {}, {}", GetFirstProductInOrder(order), failure.reason, failure.details);
}

// The order is not settled yet, but the flag is cleared so that the player can buy something else
// meanwhile. No thanks are shown here; that is left to OnPurchasePending.
void Purchaser::OnPurchaseDeferred(const Order& order) {
  isPurchaseInProgress = false;
  LogInformation("Purchase deferred: {}.", GetFirstProductInOrder(order));
}

}  // namespace brockwen
