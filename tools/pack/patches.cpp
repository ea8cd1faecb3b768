#include "pack/patches.h"

#include <algorithm>

namespace brockwen::pack {
namespace {

// In pixels of the picture. The fade hides the small difference that two lossy encodings make.
constexpr float FadeWidth = 5;
constexpr float Margin = FadeWidth + 1;
// Six pixels are whole colour samples of the picture, and whole design units.
constexpr float Grid = 6;

struct Cluster {
  Rect area;
  Names states;
};

Rect SnapOutwards(const Rect& rect, const Look& picture) {
  const float step = Grid / picture.pixelsPerUnit;
  const Rect& frame = picture.area;
  const auto down = [step](float value, float origin) {
    return origin + std::floor((value - origin) / step) * step;
  };
  const auto up = [step](float value, float origin) {
    return origin + std::ceil((value - origin) / step) * step;
  };
  return Rect::Between(down(rect.x, frame.x), down(rect.y, frame.y), up(rect.Right(), frame.x),
                       up(rect.Bottom(), frame.y));
}

// The parts of one thing become one patch, and so does whatever lies wholly inside another.
void AddMerging(std::vector<Cluster>& clusters, Cluster added) {
  const auto belongs = [&](const Cluster& other) {
    const Rect both = other.area.Union(added.area);
    const bool sharesState = std::ranges::find_first_of(other.states, added.states) != other.states.end();
    const auto isAllOf = [&](const Rect& one) {
      return both.width * both.height <= 1.1f * one.width * one.height;
    };
    return other.area.Overlaps(added.area) && (sharesState || isAllOf(other.area) || isAllOf(added.area));
  };
  for (auto other = clusters.end(); (other = std::ranges::find_if(clusters, belongs)) != clusters.end();) {
    added.area = added.area.Union(other->area);
    added.states.merge(other->states);
    clusters.erase(other);
  }
  clusters.push_back(std::move(added));
}

// What a child `shows` is not in the picture, unless a <use> puts it in a second place.
bool IsLeftOut(const Drawing::Conditional& conditional, const Look& picture) {
  const auto holdsIt = [&](const std::string& id) { return picture.drawing->Encloses(id, conditional.id); };
  return conditional.places.size() == 1 && std::ranges::any_of(picture.omitted, holdsIt);
}

}  // namespace

Look Patch::Over(const Look& picture, unsigned bits) const {
  Look look = picture;
  look.area = area;
  look.solid = solid;
  look.under = std::make_shared<Look>(look);
  for (std::size_t bit = 0; bit < states.size(); ++bit) {
    if (bits >> bit & 1) look.states.insert(states[bit]);
  }
  return look;
}

std::vector<Patch> FindPatches(const Look& picture, const Names& followed) {
  std::vector<Cluster> changing;
  for (const Drawing::Conditional& conditional : picture.drawing->Conditionals()) {
    if (IsLeftOut(conditional, picture)) continue;
    Names states = conditional.when.All();
    std::erase_if(states, [&](const std::string& state) {
      return !followed.contains(state) || picture.heldOff.contains(state);
    });
    for (const Rect& place : conditional.places) {
      if (!states.empty() && place.Overlaps(picture.area))
        changing.push_back({place.Intersection(picture.area), states});
    }
  }

  const float pixel = 1 / picture.pixelsPerUnit;
  std::vector<Cluster> clusters;
  for (const auto& [area, states] : changing) {
    AddMerging(clusters, {SnapOutwards(area.Grown(Margin * pixel), picture), states});
  }

  std::vector<Patch> patches;
  for (const Cluster& cluster : clusters) {
    // Patches may overlap, so each heeds all that reaches into it.
    Names states;
    for (const Cluster& each : changing) {
      if (each.area.Overlaps(cluster.area)) states.insert(each.states.begin(), each.states.end());
    }
    // One that reaches the picture's edge has its fade outside, where it is cut off.
    patches.push_back({cluster.area.Intersection(picture.area),
                       cluster.area.Grown(-FadeWidth * pixel),
                       {states.begin(), states.end()}});
  }
  return patches;
}

}  // namespace brockwen::pack
