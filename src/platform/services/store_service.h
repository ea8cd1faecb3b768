#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brockwen {

struct Product {
  std::string id;
  std::string localizedPrice;
  bool available = true;
};

struct Order {
  // The identifier of each item's product; empty for an item whose product the store does not know.
  std::vector<std::string> cart;
};

struct OrderFailure {
  std::string reason;
  std::string details;
};

// The store's notices, which come on the main thread.
class StoreListener {
 public:
  virtual void OnStoreConnected() = 0;
  virtual void OnStoreDisconnected(const std::string& message) = 0;
  virtual void OnProductsFetched(const std::vector<Product>& products) = 0;
  virtual void OnProductsFetchFailed(int failedCount, const std::string& reason) = 0;
  // Paid for, and waiting to be confirmed.
  virtual void OnPurchasePending(const Order& order) = 0;
  virtual void OnPurchaseConfirmed(const Order& order, const std::optional<OrderFailure>& failure) = 0;
  virtual void OnPurchaseFailed(const Order& order, const OrderFailure& failure) = 0;
  // Waiting for someone else's approval.
  virtual void OnPurchaseDeferred(const Order& order) = 0;

 protected:
  ~StoreListener() = default;
};

// Sells consumable products. Every request returns at once and is answered by a notice; it may also throw.
class StoreService {
 public:
  virtual ~StoreService() = default;

  // Who gets the notices from now on; null for nobody.
  virtual void SetListener(StoreListener* listener) = 0;

  virtual void Connect() = 0;
  virtual void FetchProducts(const std::vector<std::string>& ids) = 0;
  virtual void Purchase(const Product& product) = 0;
  virtual void Confirm(const Order& order) = 0;
};

}  // namespace brockwen
