/*
 * Opens and closes the clear dialog through GameManager and checks when it asks for a rating, how
 * long it holds back the greeting, and how its caption moves. ScriptedReview keeps the callback of
 * the last request, so a test can answer late, repeatedly or after the scene has gone.
 */
#include "core/game_manager.h"
#include "engine/widgets/label.h"
#include "platform/services/review_service.h"
#include "support/bare_scene.h"
#include "ui/shell_fixture.h"

namespace brockwen {
namespace {

struct ScriptedReview final : ReviewService {
  void Request(std::function<void(std::optional<std::string>)> answered) override {
    ++requests;
    answer = std::move(answered);
  }
  void Launch(const std::string& ticket, std::function<void()>) override { launched.push_back(ticket); }

  int requests = 0;
  std::function<void(std::optional<std::string>)> answer;
  std::vector<std::string> launched;
};

class ClearDialog : public ShellFixture {
 protected:
  ClearDialog() { player.Device().platform.services.review = &review; }

  static void Open() { GameManager::Instance().ShowClearDialog(); }
  static void Close() { GameManager::Instance().HideClearDialog(); }
  Label& Caption() { return *Object("cheer").Find<Label>(); }
  // A raised letter has a negative y offset, so the sign is turned to make height positive.
  float Lift(int letter) { return -Caption().Character(letter).offset.y; }

  ScriptedReview review;
};

TEST_F(ClearDialog, AsksForAReviewAtTheFirstOpeningAndEverySixthAfterIt) {
  std::vector<int> askedAt;
  for (int opening = 1; opening <= 13; ++opening) {
    Open();
    if (std::exchange(review.requests, 0) > 0) askedAt.push_back(opening);
    // The count goes from 0 to 5 and round again: openings 1, 7 and 13 save 0, and those are the
    // ones that ask.
    EXPECT_EQ(Saved("show_ios_review_count", -1), (opening - 1) % 6);
    Close();
  }
  EXPECT_THAT(askedAt, testing::ElementsAre(1, 7, 13));
}

TEST_F(ClearDialog, LaunchesTheReviewOnlyWithATicketAndOnlyWhileItIsOpen) {
  Open();
  review.answer(std::nullopt);
  review.answer("in time");
  Close();
  review.answer("closed");
  OpenBareScene(player);
  review.answer("gone");
  EXPECT_THAT(review.launched, testing::ElementsAre("in time"));
}

TEST_F(ClearDialog, KeepsTheGreetingAwayForThreeMinutesEvenWhenTheReviewFails) {
  Open();
  review.answer(std::nullopt);
  Close();
  player.Wait(175);
  EXPECT_FALSE(IsGreetedOnReturn());
  player.Wait(6);
  EXPECT_TRUE(IsGreetedOnReturn());
}

TEST_F(ClearDialog, BouncesItsLettersOneAfterAnotherForAsLongAsItIsOpen) {
  Open();
  player.Wait(0.33);
  EXPECT_NEAR(Lift(0), 40, 1);
  EXPECT_EQ(Lift(6), 0);
  // Letters start 0.06 seconds apart, so letter 6 is 6 * 0.06 = 0.36 behind letter 0 and peaks
  // when that one is down again.
  player.Wait(0.36);
  EXPECT_EQ(Lift(0), 0);
  EXPECT_NEAR(Lift(6), 40, 1);

  // One round lasts until the last letter, started 0.06 * (count - 1) after the first, has
  // finished its bounce of 0.6 seconds.
  player.Wait(0.06 * (Caption().CharacterCount() - 1) + 0.6);
  EXPECT_NEAR(Lift(6), 40, 1) << "one round later";

  Close();
  player.Wait(0.2);
  EXPECT_NEAR(Lift(6), 40, 1);
  Open();
  EXPECT_EQ(Lift(6), 0);
}

}  // namespace
}  // namespace brockwen
