/*
 * Plays the app store's side of a donation against the options dialog. The scripted store records
 * the requests it gets, and the tests answer by calling its listener, from connection and product
 * list to the pending order and its ending. Taking calls or log lines also removes them, so a
 * check covers what came since the last one.
 */
#include "donations/purchaser.h"

#include <gmock/gmock.h>

#include "core/text_manager.h"
#include "replay/player.h"
#include "support/bare_scene.h"
#include "support/scripted_services.h"

namespace brockwen {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

const std::string First = Purchaser::ProductIdDonate1;
const std::string Second = Purchaser::ProductIdDonate2;
const std::string Third = Purchaser::ProductIdDonate3;

// The menu's options dialog, with a scripted store.
class Donations : public testing::Test {
 protected:
  Donations() { player.Tap("options"); }

  void OpenStore() {
    store.listener->OnStoreConnected();
    store.listener->OnProductsFetched({{First, "1 shell"}, {Second, "2 shells"}, {Third, "3 shells"}});
    // The calls and log lines of the opening are dropped here, so that a test sees just its own.
    store.TakeCalls();
    player.log.Take(LogLevel::Information);
  }

  // Earlier calls are dropped first, so true means that this very tap reached the store. It also
  // leaves a purchase in progress, which blocks the next one until a notice ends it.
  bool Buys(std::string_view button) {
    store.TakeCalls();
    player.Tap(button);
    return !store.TakeCalls().empty();
  }

  bool Thanks() {
    player.Settle();
    return testing::Value(player.Texts(), Contains(TextManager::Get(44)));
  }

  // Declared before the player, which holds its address: members are destroyed in reverse order,
  // so the store outlives its user.
  ScriptedStore store;
  Player player{{.prepare = [this](Headless& device) { device.platform.services.store = &store; }}};
};

TEST_F(Donations, OnlyWhatTheStoreOffersHasAPriceAndCanBeBought) {
  store.listener->OnStoreConnected();
  EXPECT_EQ(store.TakeCalls(), (Lines{"connect", "fetch " + First + " " + Second + " " + Third}));
  EXPECT_THAT(player.log.Take(LogLevel::Information),
              IsSupersetOf({"Connecting to the app store.", "Store connected."}));
  store.listener->OnProductsFetchFailed(3, "busy");
  EXPECT_FALSE(Buys("donate1"));

  // The third product comes marked as unavailable and the hat is not one of ours, so two of three
  // count as fetched. The third shows an ellipsis for its price, and its button sends nothing.
  store.listener->OnProductsFetched(
      {{First, "1 shell"}, {Second, "2 shells"}, {Third, "3 shells", false}, {"hat", "9"}});
  EXPECT_THAT(player.log.Take(LogLevel::Information), Contains("Donation products fetched: 2/3."));
  EXPECT_THAT(player.Texts(), IsSupersetOf({"1 shell", "2 shells", "…"}));
  EXPECT_FALSE(Buys("donate3"));
  EXPECT_TRUE(Buys("donate2"));
  EXPECT_EQ(player.log.Take(LogLevel::Warning), (Lines{"Products fetch failed for 3 products: busy",
                                                       "Product is not ready for purchase: " + First + ".",
                                                       "Product is not ready for purchase: " + Third + "."}));
}

TEST_F(Donations, OneAtATimeIsThankedForAndThenConfirmed) {
  OpenStore();
  player.Tap("donate3");
  // Tapped while the third donation is still open, so it is refused with a warning and makes no
  // call.
  player.Tap("donate1");
  EXPECT_EQ(store.TakeCalls(), Lines{"purchase " + Third});
  EXPECT_EQ(player.log.Take(LogLevel::Warning), Lines{"Another purchase is already in progress."});
  EXPECT_FALSE(Thanks());

  store.listener->OnPurchasePending({{Third}});
  EXPECT_TRUE(Thanks());
  // The confirmation is requested while the thanks are still on the screen; it does not wait for
  // them to be closed.
  EXPECT_EQ(store.TakeCalls(), Lines{"confirm " + Third});
  player.Tap("closeThanks");
  // The next purchase may begin although no notice of the confirmation has come.
  EXPECT_TRUE(Buys("donate3"));
}

TEST_F(Donations, EveryOtherEndingIsOnlyLoggedAndLetsTheNextBegin) {
  StoreListener& notices = *store.listener;
  const OrderFailure failure{"Declined", "no funds"};
  const std::string refusal = "Purchase cannot be confirmed because the order contains ";
  const struct {
    std::function<void()> notice;
    LogLevel level;
    std::string line;
  } endings[] = {
      {[&] { notices.OnPurchasePending({}); }, LogLevel::Error, refusal + "no products."},
      {[&] {
         // One unknown product is enough to refuse the order, although the other is known.
         notices.OnPurchasePending({{First, "hat"}});
       },
       LogLevel::Error, refusal + "an unknown product."},
      {[&] { notices.OnPurchaseConfirmed({{First}}, {}); }, LogLevel::Information,
       "Purchase confirmed: " + First + "."},
      {[&] { notices.OnPurchaseConfirmed({{First}}, failure); }, LogLevel::Error,
       "Purchase confirmation failed: Declined, no funds"},
      {[&] { notices.OnPurchaseFailed({{First}}, failure); }, LogLevel::Warning,
       "Purchase failed: " + First + ", Declined, no funds"},
      {[&] { notices.OnPurchaseDeferred({}); }, LogLevel::Information, "Purchase deferred: unknown product."},
  };
  OpenStore();
  // Each ending needs an open purchase to end. This opens the first, and the purchase at the foot
  // of the loop both proves that the last one ended and serves the next round.
  ASSERT_TRUE(Buys("donate1"));
  for (const auto& [notice, level, line] : endings) {
    SCOPED_TRACE(line);
    notice();
    EXPECT_EQ(player.log.Take(level), Lines{line});
    EXPECT_THAT(store.TakeCalls(), IsEmpty());
    ASSERT_FALSE(Thanks());
    EXPECT_TRUE(Buys("donate1"));
  }
}

TEST_F(Donations, ADisconnectionEndsThePurchaseAndForgetsTheProducts) {
  OpenStore();
  ASSERT_TRUE(Buys("donate1"));
  store.listener->OnStoreDisconnected("gone");
  EXPECT_EQ(player.log.Take(LogLevel::Warning), Lines{"Store disconnected: gone"});
  // A connection alone is not enough: the products were forgotten and must be fetched again before
  // a button works.
  store.listener->OnStoreConnected();
  EXPECT_FALSE(Buys("donate1"));
  OpenStore();
  EXPECT_TRUE(Buys("donate1"));
}

TEST_F(Donations, ARequestThatThrowsIsLoggedAndBlocksNothing) {
  store.broken = true;
  player.Restart();
  EXPECT_EQ(player.log.Take(LogLevel::Error), Lines{"Store connection threw an exception: out of order"});

  store.broken = false;
  OpenStore();
  // The restart closed the dialog that the fixture had opened.
  player.Tap("options");
  store.broken = true;
  player.Tap("donate1");
  EXPECT_EQ(player.log.Take(LogLevel::Error), Lines{"Purchase request threw an exception: out of order"});
  store.broken = false;
  // Had the failed request left its purchase marked as in progress, this tap would be refused.
  EXPECT_TRUE(Buys("donate1"));
}

TEST_F(Donations, NoAdvertisementGreetsAPlayerWhoReturnsFromTheStore) {
  // An hour in the background would normally bring an advertisement on return, recognised by its
  // close button.
  const auto greeted = [&] {
    player.Send({InputEvent::Kind::Background});
    player.Wait(3600);
    player.Send({InputEvent::Kind::Foreground});
    return player.CanTap("closeAd");
  };
  OpenStore();
  player.Tap("donate1");
  // 299 seconds after the tap the player is still spared, and after two more no longer. The hour
  // spent away does not use up that time.
  player.Wait(299);
  EXPECT_FALSE(greeted());
  player.Wait(2);
  EXPECT_TRUE(greeted());
}

TEST_F(Donations, NobodyListensToTheStoreOnceTheMenuHasGone) {
  OpenStore();
  player.Tap("donate1");
  OpenBareScene(player);
  // A purchase is still open here, so a late notice would otherwise reach a menu that no longer
  // exists.
  EXPECT_EQ(store.listener, nullptr);
}

}  // namespace
}  // namespace brockwen
