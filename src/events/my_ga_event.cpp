/*
 * Raises tutorial and play checkpoints from one shared record.
 */
#include "events/my_ga_event.h"

#include "events/shared_record.h"

void MyGAEvent::LogTutorialCheckPoint(int path, int checkPoint) {
  MyGAEvent& e = SharedInstance<MyGAEvent>();
  // Both numbers go in before RaiseShared, which copies the record.
  e.Path = path;
  e.CheckPoint = checkPoint;
  RaiseShared<MyGAEvent>(MyGAEventType::LogTutorialCheckPoint);
}

void MyGAEvent::LogPlayCheckPoint() { RaiseShared<MyGAEvent>(MyGAEventType::LogPlayCheckPoint); }
