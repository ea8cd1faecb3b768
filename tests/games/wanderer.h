#pragma once

#include <map>
#include <random>
#include <set>

#include "games/locks.h"

namespace brockwen {

// Plays a game at random from a fresh save until it ends, and sees that nothing goes wrong on the way.
//
// It prefers what it has tried least since it last got further, which is what brings it to the end in
// thousands of taps instead of millions. Each seed has its own reluctance to part with each item and to solve
// each lock, so that some hoard and some hurry.
class Wanderer final {
 public:
  Wanderer(std::string project, unsigned seed, Player::Setup setup = {});

  // Throws a ReplayError when something is wrong, or when it gets no further.
  void PlayToTheEnd();

  const std::set<std::string>& VisitedViews() const { return visitedViews; }
  // A replay script of all that it has done.
  const std::string& Script() const { return script; }

 private:
  struct Move {
    std::string name;  // Tries are counted under this.
    std::vector<std::string> commands;
    float reluctance = 0;
  };

  void Do(const std::string& command);
  void Make(const Move& move);
  void Interrupt();
  const Move& Choose(const std::vector<Move>& moves);
  std::vector<Move> MovesInView(SceneObject& view);
  std::vector<Move> MovesInZoomedView(const SceneObject& dialog);
  void AddWithEachItem(std::vector<Move>& moves, const Move& move);
  float Reluctance(const std::string& subject);
  void Inspect(const SceneObject* view);
  bool NoteProgress();
  SceneObject& CurrentView();
  bool HasEnded();
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

  std::string project;
  std::mt19937 random;
  Player player;
  std::string script;
  float mostReluctance;
  std::map<std::string, float> reluctances;
  std::map<std::string, int> tries;
  std::set<std::string> progressSeen;
  std::set<std::string> visitedViews;
};

}  // namespace brockwen
