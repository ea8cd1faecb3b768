/*
 * Shows a tall column of rows through a few reused objects. Reload turns the source's row sizes
 * into edges. Dragging and gliding both go through ScrollTo, which clamps the offset, recycles the
 * rows that have left and asks the source for those that have come. The source is meant to answer
 * through TakeCellView, which prefers a spare row. Speeds are per second of real time.
 */
#include "engine/widgets/scroll_list.h"

#include "engine/engine.h"

namespace brockwen {
namespace {

// A list that is let go slows down by a factor of e in this time, and so runs on for speed times this.
constexpr float GlideSeconds = 0.28f;
constexpr float StandstillSpeed = 20;
constexpr float RunningSpeed = 200;
constexpr float TopSpeed = 6000;
// The speed of a flick is that of its last moments.
constexpr double FlickSeconds = 0.1;

double Now() { return Engine::Current().Time().real; }

}  // namespace

void ScrollList::Read(Settings& settings) { settings.Optional("padding", padding); }

void ScrollList::OnCreate() {
  Object().clipsChildren = true;
  ListenToFrames();
}

void ScrollList::Reload() {
  for (const auto& [index, row] : std::exchange(rows, {})) Recycle(*row);
  // Rows of 50 and 50 with padding 10 give the edges 10, 60 and 110, so row i lies between edges i
  // and i + 1.
  rowEdges = {padding};
  const int count = source ? source->GetNumberOfCells(*this) : 0;
  for (int index = 0; index < count; ++index) {
    rowEdges.push_back(rowEdges.back() + source->GetCellViewSize(*this, index));
  }
  speed = 0;
  ScrollTo(0);
}

CellView& ScrollList::TakeCellView(const CellView& rowTemplate) {
  if (spareRows.empty()) {
    spareRows.push_back(Engine::Current().Instantiate(rowTemplate.Object(), Object()).Find<CellView>());
  }
  CellView& row = *spareRows.back();
  spareRows.pop_back();
  row.Object().SetActive(true);
  return row;
}

void ScrollList::Recycle(CellView& row) {
  row.Object().SetActive(false);
  spareRows.push_back(&row);
}

float ScrollList::LargestOffset() const {
  // Content shorter than the list gives 0; edges ending at 110 with padding 10 in a height of 80
  // give 40.
  return rowEdges.empty() ? 0 : std::max(0.f, rowEdges.back() + padding - Object().size.y);
}

void ScrollList::ScrollTo(float newOffset) {
  offset = std::clamp(newOffset, 0.f, LargestOffset());
  const float height = Object().size.y;
  const auto inSight = [&](int index) {
    return rowEdges[index + 1] > offset && rowEdges[index] < offset + height;
  };
  // Rows are given back before new ones are fetched, so that they can be reused in the same call.
  std::erase_if(rows, [&](const auto& entry) {
    if (!inSight(entry.first)) Recycle(*entry.second);
    return !inSight(entry.first);
  });
  for (int index = 0, place = 0; index + 1 < std::ssize(rowEdges); ++index) {
    if (!inSight(index)) continue;
    if (!rows.contains(index)) rows[index] = &source->GetCellView(*this, index, place);
    const float middle = (rowEdges[index] + rowEdges[index + 1]) / 2;
    rows[index]->Object().transform.origin = {0, std::round(middle - offset) - height / 2};
    ++place;
  }
}

bool ScrollList::IsCovered() const {
  const SceneObject* hit = Engine::Current().pointer.HitTest(Object().ToScreen().origin);
  return !hit || !hit->IsWithin(Object());
}

bool ScrollList::Catch() {
  recentDrags.clear();
  return std::abs(std::exchange(speed, 0)) > RunningSpeed;
}

void ScrollList::Drag(float distance) {
  if (IsCovered()) return;
  ScrollTo(offset + distance);
  recentDrags.push_back({Now(), distance});
  while (recentDrags.front().time < Now() - FlickSeconds) recentDrags.pop_front();
}

void ScrollList::LetGo() {
  float distance = 0;
  for (const DragSample& sample : std::exchange(recentDrags, {})) {
    // A finger that rests before it lifts leaves no recent samples, and so no speed; 30 units
    // within the window give 300.
    if (sample.time >= Now() - FlickSeconds) distance += sample.distance;
  }
  SetSpeed(distance / static_cast<float>(FlickSeconds));
}

void ScrollList::Glide(float distance) {
  const bool sameWay = speed * distance > 0;
  // From rest, a distance of 56 gives a speed of 200.
  SetSpeed((sameWay ? speed : 0) + distance / GlideSeconds);
}

void ScrollList::SetSpeed(float newSpeed) {
  speed = std::clamp(newSpeed, -TopSpeed, TopSpeed);
  lastMoved = Now();
}

void ScrollList::OnFrame() {
  if (speed == 0) return;
  if (std::abs(speed) < StandstillSpeed || IsCovered()) return SetSpeed(0);
  const float slowed = speed * std::exp(static_cast<float>(lastMoved - Now()) / GlideSeconds);
  // The distance is the integral of the decay, so the path does not depend on the frame rate.
  const float aim = offset + (speed - slowed) * GlideSeconds;
  ScrollTo(aim);
  // An offset that was clamped differs from the aim: the list has met its end and stops.
  SetSpeed(offset == aim ? slowed : 0);
  Engine::Current().RequestFrame();
}

}  // namespace brockwen
