#pragma once
// MyGAEvent: an analytics checkpoint on the event bus. One shared instance: LogTutorialCheckPoint
// writes all three fields, LogPlayCheckPoint only the kind, so a play checkpoint carries the
// path and checkpoint of the previous trigger (its listener ignores them).

enum class MyGAEventType : int { LogTutorialCheckPoint = 0, LogPlayCheckPoint = 1 };

struct MyGAEvent {
  MyGAEventType EventType = MyGAEventType::LogTutorialCheckPoint;
  int Path = 0;
  int CheckPoint = 0;

  static void LogTutorialCheckPoint(int path, int checkPoint);
  static void LogPlayCheckPoint();
};
