/*
 * Keeps one room on the screen, with just the arrows that lead somewhere from it. Each way of
 * changing rooms ends in MoveRoom, so the arrows follow the room.
 */
#include "core/room_manager.h"

namespace brockwen {

void ReadValue(const Setting& setting, Directions& direction) {
  direction = Directions{setting.Choice({"Left", "Right", "Down"})};
}

void Room::Read(Settings& settings) {
  settings.Optional("downRoom", downRoom);
  settings.Optional("leftRoom", leftRoom);
  settings.Optional("rightRoom", rightRoom);
}

void RoomManager::Read(Settings& settings) {
  settings.Required("initRoom", initRoom);
  settings.Required("leftArrowButton", leftArrowButton);
  settings.Required("downArrowButton", downArrowButton);
  settings.Required("rightArrowButton", rightArrowButton);
}

void RoomManager::MoveRoom(Room& directionRoom) {
  // There is no room to hide at the start or after MoveTitle; previousRoom then keeps its old
  // name.
  if (currentRoom) {
    SetShown(currentRoom, false);
    previousRoom = currentRoom->Object().name;
  }
  currentRoom = &directionRoom;
  SetShown(currentRoom, true);
  SetShown(leftArrowButton, currentRoom->LeftRoom() != nullptr);
  SetShown(downArrowButton, currentRoom->DownRoom() != nullptr);
  SetShown(rightArrowButton, currentRoom->RightRoom() != nullptr);
}

void RoomManager::ChangeDirection(Directions direction) {
  if (!currentRoom) return;
  // Indexed by the value of Directions, so the order must stay left, right, down. A direction
  // without a neighbour does nothing.
  Room* const targets[] = {currentRoom->LeftRoom(), currentRoom->RightRoom(), currentRoom->DownRoom()};
  if (Room* target = targets[static_cast<int>(direction)]) MoveRoom(*target);
}

// Forgets the room as well as hiding it, so ChangeDirection does nothing until the next MoveRoom.
void RoomManager::MoveTitle() { SetShown(std::exchange(currentRoom, nullptr), false); }

}  // namespace brockwen
