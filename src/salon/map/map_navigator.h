#pragma once
// MapNavigator: where the player is on the salon map. Only the in-room flag lives here so far: the
// salon map sets it as the player enters and leaves the salon room.

class MapNavigator {
 public:
  static bool InRoom() { return InRoomFlag(); }
  static void SetInRoom(bool inRoom) { InRoomFlag() = inRoom; }

 private:
  static bool& InRoomFlag() {
    static bool inRoom = false;
    return inRoom;
  }
};
