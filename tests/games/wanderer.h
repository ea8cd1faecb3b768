#pragma once

#include <map>
#include <memory>
#include <random>
#include <set>

#include "games/locks.h"
#include "games/world_check.h"

namespace brockwen {

// Plays a game from a fresh save until it ends, and sees that nothing goes wrong on the way.
//
// It prefers what it has tried least since it last got further, which is what brings it to the end in
// thousands of taps instead of millions. It plays by one of these:
enum class Strategy {
  // Each seed has its own reluctance to part with each item and to solve each lock, so that some hoard and
  // some hurry.
  Random,
  // Takes all that it can before it uses anything: it tries every move without an item in every view that
  // it knows before it uses one. It finds the faults of a full bar.
  Hoarder,
  // Goes where it has not been first, and solves each lock the moment that it shows. It finds what early
  // solving leaves stranded.
  EagerSolver,
};

class Wanderer final {
 public:
  Wanderer(std::string project, unsigned seed, Player::Setup setup = {},
           Strategy strategy = Strategy::Random);

  // After each move, what the view shows must agree with the progress as the scene's world sees it.
  void CheckPicturesBy(std::shared_ptr<const WorldCheck> check) { worldCheck = std::move(check); }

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
    bool usesItem = false;
    bool solves = false;
    bool leaves = false;  // For another view.
  };

  void Do(const std::string& command);
  void Make(const Move& move);
  void Interrupt();
  const Move& Choose(const std::vector<Move>& moves, const std::string& place);
  std::vector<Move> MovesInView(SceneObject& view);
  std::vector<Move> MovesInZoomedView(SceneObject& dialog);
  void AddWithEachItem(std::vector<Move>& moves, const Move& move);
  void AddSolutions(std::vector<Move>& moves, SceneObject& where, bool zoomed);
  float Reluctance(const std::string& subject);
  void Inspect(SceneObject* view);
  void ExpectNoControlCovered(const SceneObject& view);
  std::string Progress() const;
  bool NoteProgress();
  bool IsGathering() const;
  const Move* WayToUntriedView(const std::vector<Move>& moves, const std::string& place);
  SceneObject& CurrentView();
  SceneObject& ZoomedView();
  bool HasEnded();
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

  std::string project;
  Strategy strategy;
  std::mt19937 random;
  Player player;
  std::shared_ptr<const WorldCheck> worldCheck;
  SceneObject* zoomedView = nullptr;
  std::set<std::string> looked;  // The views and the progress at which their pictures were looked at.
  std::string script;
  float mostReluctance;
  std::map<std::string, float> reluctances;
  std::map<std::string, int> tries;
  std::set<std::string> progressSeen;
  std::string progress;  // As it stood after the last move.
  std::set<std::string> visitedViews;
  // Where each move of each view has led, when last made.
  std::map<std::string, std::map<std::string, std::string>> ways;
  // Since the last progress: the views seen, those where every move without an item has been tried, and how
  // many moves were made.
  std::set<std::string> viewsSinceProgress;
  std::set<std::string> exhaustedViews;
  int movesSinceProgress = 0;
};

}  // namespace brockwen
