#pragma once

#include <vector>

#include "core/singleton_component.h"
#include "platform/services/ad_service.h"

namespace brockwen {

class ComponentTable;
class Image;
class Label;

// The program's own promotion, where a full-screen advertisement would be. It can be closed at any moment.
class PromotionCard final : public Component {
 public:
  static constexpr int RewardSeconds = 3;

  void Show(bool withReward, FullScreenAd::Notices listener);

 private:
  void Read(Settings& settings) override;
  void Offer(Operations& operations) override;
  void CountDownTo(int seconds);
  void Close();

  std::vector<SceneObject*> posters;  // They take turns.
  SceneObject* countdown = nullptr;
  Label* secondsLeft = nullptr;
  SceneObject* collectButton = nullptr;
  SceneObject* leaveButton = nullptr;

  std::size_t showings = 0;
  FullScreenAd::Notices notices;
};

// A dialog that is answered with Accept or Decline.
class QuestionSheet : public Component {
 public:
  using Answered = std::function<void(bool accepted)>;

  void Ask(Answered completion);

 private:
  void Offer(Operations& operations) override;
  void Answer(bool accepted);

  Answered answered;
};

// Knows the stand-in store's products, and asks before each purchase.
class StoreSheet final : public QuestionSheet {
 public:
  struct Listing {
    void Read(Settings& settings);

    std::string id;
    Picture picture;
    TextId name;
    TextId price;
  };

  // Null for a product that is not sold here.
  const Listing* Find(const std::string& id) const;
  void AskToBuy(const Listing& listing, Answered completion);

 private:
  void Read(Settings& settings) override;

  std::vector<Listing> products;
  Image* picture = nullptr;
  Label* name = nullptr;
  Label* price = nullptr;
};

// All that the stand-ins show. It comes with the first scene, and stays in front of every later one.
class StandInScreens final : public SingletonComponent<StandInScreens> {
 public:
  // Shows the note for a while, where it is in nobody's way.
  void ShowReviewNote(std::function<void()> finished);

  SceneObject* banner = nullptr;
  PromotionCard* card = nullptr;
  QuestionSheet* consentForm = nullptr;
  StoreSheet* storeSheet = nullptr;

 private:
  void Read(Settings& settings) override;

  SceneObject* reviewNote = nullptr;
};

void AddStandInComponents(ComponentTable& table);

}  // namespace brockwen
