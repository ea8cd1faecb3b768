/*
 * Runs the dialogs that take the place of advertisement, consent form, store and review. Each is
 * handed a callback, shows its object, and reports through the callback when the player answers or
 * time runs out. PromotionCard and QuestionSheet hold one callback at a time and give it up when
 * they close.
 */
#include "stand_ins/screens.h"

#include <algorithm>
#include <utility>

#include "core/text_manager.h"
#include "engine/component_table.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace brockwen {
namespace {

constexpr double ReviewNoteSeconds = 8;

}  // namespace

void PromotionCard::Read(Settings& settings) {
  settings.Required("posters", posters);
  settings.Required("countdown", countdown);
  settings.Required("secondsLeft", secondsLeft);
  settings.Required("collectButton", collectButton);
  settings.Required("leaveButton", leaveButton);
}

void PromotionCard::Offer(Operations& operations) {
  operations["Close"] = [this] { Close(); };
}

void PromotionCard::Show(bool withReward, FullScreenAd::Notices listener) {
  notices = std::move(listener);
  // With three posters, showings 0, 1, 2, 3 pick posters 0, 1, 2, 0. With none, the loop body and
  // its modulo are not reached.
  for (std::size_t i = 0; i < posters.size(); ++i) posters[i]->SetActive(i == showings % posters.size());
  ++showings;
  countdown->SetActive(withReward);
  collectButton->SetActive(false);
  leaveButton->SetActive(!withReward);
  Object().SetActive(true);
  notices.opened();
  if (!withReward) return;

  // Each tick is timed from now, so that late frames do not add up. Closing the card stops them all.
  CountDownTo(RewardSeconds);
  for (int passed = 1; passed <= RewardSeconds; ++passed) {
    // With three seconds, ticks 1, 2 and 3 show 2, 1 and 0. Only the last gets past the return in
    // CountDownTo, so one showing rewards at most once.
    CallAfter(passed, [=, this] { CountDownTo(RewardSeconds - passed); });
  }
}

void PromotionCard::CountDownTo(int seconds) {
  secondsLeft->SetText(std::to_string(seconds));
  if (seconds > 0) return;
  countdown->SetActive(false);
  collectButton->SetActive(true);
  notices.rewarded();
}

// Closing before the count reaches zero reports closed() without rewarded(). The notices are moved
// out of the member before the call, so a listener that shows the card again from closed() does
// not lose its new ones.
void PromotionCard::Close() {
  Object().SetActive(false);
  std::exchange(notices, {}).closed();
}

void QuestionSheet::Offer(Operations& operations) {
  operations["Accept"] = [this] { Answer(true); };
  operations["Decline"] = [this] { Answer(false); };
}

void QuestionSheet::Ask(Answered completion) {
  answered = std::move(completion);
  Object().SetActive(true);
}

// The sheet is hidden and the callback taken out before it runs, so the answer may itself ask the
// next question on this sheet.
void QuestionSheet::Answer(bool accepted) {
  Object().SetActive(false);
  std::exchange(answered, {})(accepted);
}

void StoreSheet::Listing::Read(Settings& settings) {
  settings.Required("id", id);
  settings.Required("picture", picture);
  settings.Required("name", name);
  settings.Required("price", price);
}

void StoreSheet::Read(Settings& settings) {
  settings.Required("products", products);
  settings.Required("picture", picture);
  settings.Required("name", name);
  settings.Required("price", price);
}

// The pointer leads into products and holds only while that list is unchanged. Of two listings
// with the same id, the first is found.
const StoreSheet::Listing* StoreSheet::Find(const std::string& id) const {
  const auto found = std::ranges::find(products, id, &Listing::id);
  return found == products.end() ? nullptr : &*found;
}

void StoreSheet::AskToBuy(const Listing& listing, Answered completion) {
  picture->picture = listing.picture;
  name->SetText(TextManager::Get(listing.name));
  price->SetText(TextManager::Get(listing.price));
  // Asking comes last, so the sheet appears with this listing already filled in.
  Ask(std::move(completion));
}

void StandInScreens::Read(Settings& settings) {
  settings.Required("banner", banner);
  settings.Required("card", card);
  settings.Required("consentForm", consentForm);
  settings.Required("storeSheet", storeSheet);
  settings.Required("reviewNote", reviewNote);
}

void StandInScreens::ShowReviewNote(std::function<void()> finished) {
  reviewNote->SetActive(true);
  CallAfter(ReviewNoteSeconds, [this, finished = std::move(finished)] {
    // The note is gone before finished() runs.
    reviewNote->SetActive(false);
    finished();
  });
}

void AddStandInComponents(ComponentTable& table) {
  table.Add<StandInScreens, PromotionCard, QuestionSheet, StoreSheet>();
}

}  // namespace brockwen
