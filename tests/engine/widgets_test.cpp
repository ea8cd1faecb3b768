/*
 * Sends pointer and wheel input at screen positions and checks which control answers, how a list
 * scrolls and recycles its rows, and where a label breaks its lines. The fixtures build on each
 * other: Taps turns a press and release into the notes they cause, and List adds fifty rows of
 * height 100 in a window of 400.
 */
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_list.h"

namespace brockwen {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class Taps : public Stage {
 protected:
  std::string Stroke(Vec2 from, Vec2 to) {
    Notes();
    Send(Kind::PointerDown, from);
    Send(Kind::PointerUp, to);
    return Notes();
  }
  std::string Tap(Vec2 point) { return Stroke(point, point); }
};

TEST_F(Taps, GoToTheTopmostControlThatTakesThem) {
  Open(R"(
under: {Spy: {}}
group: {CanvasGroup: {}, children: {tiny: {Spy: {}, size: [10, 10]}}}
dialog: {Blocker: {}, active: false}
)");
  // tiny reaches just 5 from its centre, yet a tap 43 away is still its own and one 45 away falls
  // through. A small control thus answers in an area larger than itself.
  EXPECT_EQ(Tap({360 + 43, 640}), "tiny.tap");
  EXPECT_EQ(Tap({360 + 45, 640}), "under.tap");
  EXPECT_EQ(Tap({-5, 640}), "") << "on the bar beside the screen";
  // A finger that slips by 10 each way still taps, while one that moves by 100 drags.
  EXPECT_EQ(Stroke({100, 100}, {110, 110}), "under.tap");
  EXPECT_EQ(Stroke({100, 100}, {100, 200}), "") << "a drag";

  // A group that takes no input lets the tap through to what lies beneath instead of swallowing
  // it.
  Find("group").Find<CanvasGroup>()->SetTakesInput(false);
  EXPECT_EQ(Tap({360, 640}), "under.tap");

  Send(Kind::PointerDown, {360, 640});
  EXPECT_TRUE(Find("under").pressed);
  Find("dialog").SetActive(true);
  Send(Kind::PointerUp, {360, 640});
  EXPECT_EQ(Notes(), "") << "covered while the finger was down";
  EXPECT_FALSE(Find("under").pressed);
  EXPECT_EQ(Tap({360, 640}), "");
}

class Row final : public CellView {};

class List : public Taps, public ScrollListSource {
 protected:
  List() {
    // Must come before Open, since the scene names Row.
    table.Add<Row>();
    Open(R"(
list: {size: [720, 400], ScrollList: {}, children: {row: {size: [720, 100], active: false, Row: {}, Spy: {}}}}
dialog: {Blocker: {}, active: false}
)");
    rowTemplate = Find("row").Find<Row>();
    list = Find("list").Find<ScrollList>();
    list->SetSource(*this);
    list->Reload();
    engine.RunFrame();
  }

  int GetNumberOfCells(ScrollList&) override { return 50; }
  float GetCellViewSize(ScrollList&, int) override { return 100; }
  CellView& GetCellView(ScrollList&, int index, int) override {
    // The view may be a recycled one that still bears its old number, so it is named anew each
    // time. The notes then tell which row was tapped.
    CellView& row = list->TakeCellView(*rowTemplate);
    row.Object().name = std::to_string(index);
    return row;
  }

  void Flick() {
    Send(Kind::PointerDown, {360, 800});
    Send(Kind::PointerMove, {360, 600});
    Send(Kind::PointerUp, {360, 600});
  }

  Row* rowTemplate = nullptr;
  ScrollList* list = nullptr;
};

TEST_F(List, RunsOnAfterAFlickAndRecyclesItsRowsToTheVeryEnd) {
  // The list is centred on the screen and spans 440 to 840, so 450 lies in the first row.
  EXPECT_EQ(Tap({360, 450}), "0.tap");
  Flick();
  EXPECT_EQ(list->Offset(), 200);
  Wait(0.1);
  EXPECT_GT(list->Offset(), 300);
  EXPECT_EQ(Tap({360, 450}), "") << "this finger only stops the list";

  // Fifty rows less the window leave 4600 to scroll, so ten turns of 1000 are sure to reach the
  // end.
  for (int i = 0; i < 10; ++i) {
    headless.device.Send({Kind::Wheel, {360, 640}, 1000});
    Wait(3);
  }
  EXPECT_TRUE(engine.IsSettled());
  EXPECT_EQ(Tap({360, 839}), "49.tap");
  EXPECT_EQ(Tap({360, 841}), "");
  // The template and five rows: a window of 400 touches at most five rows of 100, and scrolling
  // through fifty must not add more.
  EXPECT_EQ(list->Object().Children().size(), 1 + 5u);
}

TEST_F(List, APressThatIsCalledOffNeitherTapsNorDrags) {
  // After either interruption the finger's release must not tap, and its further movement must not
  // drag.
  for (const Kind interruption : {Kind::PointerLost, Kind::Background}) {
    Send(Kind::PointerDown, {360, 800});
    Notes();
    Send(interruption);
    Send(Kind::Foreground);
    Send(Kind::PointerUp, {360, 800});
    EXPECT_EQ(Notes(), "");

    Send(Kind::PointerDown, {360, 800});
    Send(interruption);
    Send(Kind::Foreground);
    Send(Kind::PointerMove, {360, 600});
    EXPECT_EQ(list->Offset(), 0);
  }
}

TEST_F(List, StandsStillUnderADialog) {
  Flick();
  Find("dialog").SetActive(true);
  headless.device.Send({Kind::Wheel, {360, 640}, 1000});
  Wait(1);
  // Flicked while covered, this must not move the list. The first flick's run is ended as well and
  // does not resume once the dialog closes, so the offset stays at its 200.
  Flick();
  Find("dialog").SetActive(false);
  Wait(1);
  EXPECT_EQ(list->Offset(), 200);
}

TEST_F(Stage, LabelsWrapAtSpacesAndBetweenJapaneseCharactersButNotBeforeAFullStop) {
  Open("label: {size: [130, 200], Label: {size: 30}}");
  Label& label = *Find("label").Find<Label>();
  const auto lines = [&](const std::string& text) {
    label.SetText(text);
    engine.RunFrame();
    std::vector<std::string> drawn;
    for (const Shape& shape : headless.screen.shown)
      drawn.push_back(std::get<Shape::Text>(shape.content).text);
    return drawn;
  };
  EXPECT_THAT(lines("Find the old key\nnow"), ElementsAre("Find the", "old key", "now"));
  // The full stop may not begin a line, so the character before it moves down with it.
  EXPECT_THAT(lines("鍵を探そ。次へ"), ElementsAre("鍵を探", "そ。次へ"));
  EXPECT_TRUE(label.Fits());
  // A word wider than the label is kept whole, and Fits() reports it.
  EXPECT_THAT(lines("Unbreakable word"), ElementsAre("Unbreakable", "word"));
  EXPECT_FALSE(label.Fits());

  label.SetText("鍵a");
  // Setting the same text again keeps this transparency, and a fully transparent character is left
  // out of what is drawn.
  label.Character(0).alpha = 0;
  EXPECT_THAT(lines("鍵a"), ElementsAre("a"));
}

}  // namespace
}  // namespace brockwen
