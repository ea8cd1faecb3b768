/*
 * Declares a component that passes one of three fixed product ids to a single purchase method and
 * is itself the listener for what the store reports back. The engine and the store reach its
 * private overrides through the two base classes. Because the StoreListener base is private too,
 * only the class itself can hand itself out as a listener.
 */
#pragma once

#include <map>

#include "engine/component.h"
#include "platform/services/store_service.h"

namespace brockwen {

class Label;

// Sells the three donations. They unlock nothing and nothing is saved, so each can be bought again.
class Purchaser final : public Component, private StoreListener {
 public:
  static constexpr char ProductIdDonate1[] = "com.example.brockwen.donation1";
  static constexpr char ProductIdDonate2[] = "com.example.brockwen.donation2";
  static constexpr char ProductIdDonate3[] = "com.example.brockwen.donation3";

  void BuyDonate1() { BuyProduct(ProductIdDonate1); }
  void BuyDonate2() { BuyProduct(ProductIdDonate2); }
  void BuyDonate3() { BuyProduct(ProductIdDonate3); }

 private:
  void Read(Settings& settings) override;
  void Offer(Operations& operations) override;
  void OnCreate() override;
  void OnStart() override;
  // The engine also calls this on a component whose object was never active, so OnStart need not
  // have run before it.
  void OnDestroy() override;

  void OnStoreConnected() override;
  void OnStoreDisconnected(const std::string& message) override;
  void OnProductsFetched(const std::vector<Product>& products) override;
  void OnProductsFetchFailed(int failedCount, const std::string& reason) override;
  void OnPurchasePending(const Order& order) override;
  void OnPurchaseConfirmed(const Order& order, const std::optional<OrderFailure>& failure) override;
  void OnPurchaseFailed(const Order& order, const OrderFailure& failure) override;
  void OnPurchaseDeferred(const Order& order) override;

  void BuyProduct(const std::string& id);
  void SetLocalizedPrice(Label* label, const std::string& id) const;

  // Null until set, as are the other pointers below, so each needs a check wherever the scene may
  // leave it out.
  Label* txtDonation1 = nullptr;
  Label* txtDonation2 = nullptr;
  Label* txtDonation3 = nullptr;
  SceneObject* resultDialog = nullptr;
  Label* resultText = nullptr;

  StoreService* storeController = nullptr;
  std::map<std::string, Product> availableProducts;
  bool isStoreConnected = false;
  bool isPurchaseInProgress = false;
};

}  // namespace brockwen
