#pragma once

#include "core/singleton_component.h"
#include "engine/widgets/button.h"

namespace brockwen {

enum class Directions { Left = 0, Right = 1, Down = 2 };

void ReadValue(const Setting& setting, Directions& direction);

// Makes its object a view, with the neighbours that the arrows lead to.
class Room final : public Component {
 public:
  void Read(Settings& settings) override;

  Room* LeftRoom() const { return leftRoom; }
  Room* DownRoom() const { return downRoom; }
  Room* RightRoom() const { return rightRoom; }

 private:
  Room* leftRoom = nullptr;
  Room* downRoom = nullptr;
  Room* rightRoom = nullptr;
};

// Shows one room at a time.
class RoomManager final : public SceneSingleton<RoomManager> {
 public:
  void Read(Settings& settings) override;

  void MoveRoom(Room& directionRoom);
  void ChangeDirection(Directions direction);
  void InitRoom() { MoveRoom(*initRoom); }
  void MoveTitle();

  // The names of their objects; empty when there is none.
  const std::string& GetPreviousRoom() const { return previousRoom; }
  std::string GetCurrentRoom() const { return currentRoom ? currentRoom->Object().name : ""; }

 private:
  Button* leftArrowButton = nullptr;
  Button* downArrowButton = nullptr;
  Button* rightArrowButton = nullptr;
  Room* initRoom = nullptr;
  Room* currentRoom = nullptr;
  std::string previousRoom;
};

// A hotspot that leads straight to another view.
class ZoomButton final : public Button {
 public:
  void Read(Settings& settings) override { settings.Required("destinationRoom", destinationRoom); }
  void OnClicked() override { RoomManager::Instance().MoveRoom(*destinationRoom); }

 private:
  Room* destinationRoom = nullptr;
};

}  // namespace brockwen
