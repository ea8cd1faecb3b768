/*
 * Fixes the order and timing of the engine's life: when components are created, switched, started
 * and destroyed, how events and routines behave when their owners change under them, and when a
 * frame is drawn. Stage tests open a small scene whose Spy components note their steps in a shared
 * list. Reading the notes empties it, so calls to Notes() between steps mark where the next
 * expectation begins.
 */
#include "engine/stage.h"
#include "engine/tween.h"

namespace brockwen {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

TEST_F(Stage, StepsRunInTheirOrderAndStartOnlyOnce) {
  Open("a: {Spy: {}, children: {hidden: {Spy: {}, active: false}}}\nb: {Spy: {}}");
  // Creation reaches inactive objects too, while activation and start wait until an object is
  // active. Each step is finished for the whole scene before the next begins.
  EXPECT_EQ(Notes(), "a.create hidden.create b.create a.on b.on a.start b.start");

  for (const bool active : {true, false, true}) Find("hidden").SetActive(active);
  engine.RunFrame();
  EXPECT_EQ(Notes(), "hidden.on hidden.off hidden.on hidden.start");

  // Destruction waits for the next frame. The whole branch is then deactivated before any part of
  // it is destroyed.
  engine.Destroy(Find("a"));
  EXPECT_EQ(Notes(), "");
  engine.RunFrame();
  EXPECT_EQ(Notes(), "a.off hidden.off a.destroy hidden.destroy");
}

TEST_F(Stage, AKeptObjectOutlastsTheSceneAndAnUnreadableSceneChangesNothing) {
  Open("kept: {Spy: {}}\ngone: {Spy: {}}");
  engine.KeepAcrossScenes(Find("kept"));
  bool called = false;
  // The wrapper ties the callback to its component: called after the component is gone, it does
  // nothing.
  const auto completion = Find("gone").Find<Spy>()->WhileAlive([&] { called = true; });
  Notes();
  // The scene must be refused before the old one is taken down, so no off or destroy is noted.
  EXPECT_THROW(Open("new: {Spy: {what: 1}}"), SceneError);
  EXPECT_EQ(Notes(), "");

  Open("new: {Spy: {}}");
  completion();
  EXPECT_EQ(Notes(), "gone.off gone.destroy new.create new.on new.start");
  EXPECT_FALSE(called);
  EXPECT_EQ(engine.pointer.HitTest({1, 1}), &Find("kept"));
}

TEST(Event, HandlersMayUnsubscribeSubscribeAndDestroyItWhileItIsRaised) {
  std::string calls;
  auto event = std::make_unique<Event<>>();
  Subscription first, second, third, late;
  first = event->Subscribe([&] {
    // Drops the running handler itself and the one due next, then adds one and destroys the event.
    // The second is skipped, the new one is not called in this round, and the third still is. The
    // handler goes on using its captures, so they must live until it returns.
    first = second = nullptr;
    late = event->Subscribe([&] { calls += "late"; });
    event.reset();
    calls += "first ";
  });
  second = event->Subscribe([&] { calls += "second "; });
  third = event->Subscribe([&] { calls += "third"; });
  event->Raise();
  EXPECT_EQ(calls, "first third");
}

// Both parameters are taken by value, because the routine outlives the call and needs its own
// copies.
Routine After(Wait wait, std::function<void()> step) {
  co_await wait;
  step();
}

Routine Then(Routine inner, std::function<void()> step) {
  co_await inner;
  step();
}

TEST_F(Stage, GameTimeStandsStillInTheBackgroundAndRealTimeDoesNot) {
  Open("a: {Spy: {}}");
  Notes();
  Component& owner = *Find("a").Find<Spy>();
  owner.StartRoutine(After(GameSeconds(2), [] { notes.push_back("game"); }));
  owner.StartRoutine(After(RealSeconds(5), [] { notes.push_back("real"); }));
  // Stopped at once, so it must stay silent although its second passes in the foreground.
  owner.StopRoutine(owner.CallAfter(1, [] { notes.push_back("cancelled"); }));
  Wait(1.5);
  Send(Kind::Background);
  Wait(60);
  EXPECT_EQ(Notes(), "real");
  Send(Kind::Foreground);
  // The game had run 1.5 seconds before the background, whose 60 seconds do not count. This brings
  // it to 1.99, and the last hundredth completes the two.
  Wait(0.49);
  EXPECT_EQ(Notes(), "");
  Wait(0.01);
  EXPECT_EQ(Notes(), "game");
}

TEST_F(Stage, ARoutineThatDeactivatesItsOwnObjectEndsWithItsCallers) {
  Open("a: {Spy: {}}");
  Notes();
  // Deactivation ends the routine, but the step already running finishes and notes "inner". The
  // caller is not resumed, even though the object is active again by then.
  const auto leaveAndReturn = [this] {
    Find("a").SetActive(false);
    Find("a").SetActive(true);
    notes.push_back("inner");
  };
  Find("a").Find<Spy>()->StartRoutine(
      Then(After(NextFrame(), leaveAndReturn), [] { notes.push_back("outer"); }));
  Wait(1);
  EXPECT_EQ(Notes(), "a.off a.on inner");
}

TEST_F(Stage, AnExceptionInARoutineIsLoggedAndTheOthersGoOn) {
  Open("a: {Spy: {}}");
  Notes();
  Component& owner = *Find("a").Find<Spy>();
  // The exception passes through the waiting caller and ends it as well, so "outer" is not noted.
  owner.StartRoutine(
      Then(After(NextFrame(), [] { throw std::runtime_error("broken"); }), [] { notes.push_back("outer"); }));
  owner.StartRoutine(After(NextFrame(), [] { notes.push_back("other"); }));
  Wait(1);
  EXPECT_EQ(Notes(), "other");
  EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("broken"));
}

TEST_F(Stage, AnIdleProgramNeitherRunsNorDrawsFrames) {
  Open("a: {Fill: \"#102030\"}");
  const long frames = engine.Time().frame;
  Wait(3600);
  Send(Kind::PointerMove, {5, 5});
  // The hour takes one frame and the pointer move another. Neither changes the picture, so neither
  // is drawn.
  EXPECT_EQ(engine.Time().frame, frames + 2);
  EXPECT_EQ(headless.screen.presentedFrames, 1);

  // The size is set directly, without telling the engine, and the change must still be drawn.
  Find("a").size.x = 10;
  engine.RunFrame();
  EXPECT_EQ(headless.screen.presentedFrames, 2);
}

namespace first_game {
class Clock final : public Component {};
}  // namespace first_game
namespace second_game {
class Clock final : public Component {};
}  // namespace second_game

TEST_F(Stage, ASecondComponentTypeOfOneNameIsRefused) {
  // Differs from the Spy that Stage has already added but bears the same name, and scenes find
  // components by name.
  class Spy final : public Component {};
  EXPECT_THROW(table.Add<Spy>(), std::logic_error);

  ComponentTable games;
  games.AddOwned("the first game", [](ComponentTable& own) { own.Add<first_game::Clock>(); });
  try {
    games.AddOwned("the second game", [](ComponentTable& own) { own.Add<second_game::Clock>(); });
    ADD_FAILURE() << "two classes named Clock";
  } catch (const std::logic_error& clash) {
    EXPECT_STREQ(clash.what(),
                 "Two component types are named Clock, one in the first game and one in the second game; "
                 "rename one of them.");
  }
}

TEST(Sequence, ShowsAnyMomentWhicheverCameBefore) {
  float faded = -1;
  float bounced = -1;
  Sequence sequence;
  sequence.AppendInterval(1);
  sequence.Append({2, [&](float t) { faded = t; }});
  // The fade runs from second 1 to 3. The joined tween waits one second longer, so it runs from 2
  // to 4 and the sequence lasts 4. At 2.5 the fade is at 1.5 / 2 = 0.75. The flash is a quarter
  // through and also at 0.75; it peaks at 3 and is back at 0 at 4.
  sequence.Join({2, [&](float t) { bounced = t; }, OutFlash, 1});
  EXPECT_EQ(sequence.Duration(), 4);
  // The moments jump backwards on purpose: the last lies before both tweens and must set them back
  // to 0.
  const std::tuple<float, float, float> moments[] = {
      {3, 1, 1}, {4, 1, 0}, {2.5f, 0.75f, 0.75f}, {0.5f, 0, 0}};
  for (const auto& [seconds, fade, bounce] : moments) {
    sequence.Seek(seconds);
    EXPECT_EQ(std::pair(faded, bounced), std::pair(fade, bounce)) << seconds;
  }
}

}  // namespace
}  // namespace brockwen
