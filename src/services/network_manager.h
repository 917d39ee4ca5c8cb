#pragma once
// NetworkManager: checks on a repeating timer whether the device is online, first by the
// platform's reachability and then by an HTTP GET of _url (an empty address trusts reachability
// alone), and raises the no-internet notice when GameSettings.require_network is set.
//
// The notice comes up at a failed check while it is down and the cool-down has run out; a later
// successful check takes it down and blocks a new one for 5 s; closing it by hand
// (SetPopupShowing(false)) lets the next failed check bring it back. The schedule starts at the
// first frame, stops in the background or without focus and starts again on return; starting
// it twice leaves one schedule. A check is skipped while the previous one still waits for its
// answer.
//
// The GET answers on a worker thread; its result is handed over through a flag that the check's
// routine polls on the main thread. Everything else runs on the main thread.

#include <string>

#include "foundation/singletons/singleton.h"

class NetworkManager : public Singleton<NetworkManager> {
 public:
  static constexpr float kPopupCoolDownSeconds = 5;
  static constexpr double kRequestTimeoutSeconds = 10;
  static constexpr float kShortestInterval = 1;

  float _countDown = 10;  // seconds between checks
  std::string _url;       // fetched by the check; empty: reachability alone
  bool _hasConnection = false;
  bool _popupShowing = false;
  float _coolDownShowPopup = 0;  // decreases every frame, without bound

  // Takes the address and interval of ServiceSettings when that table exists.
  void OnCreated() override;
  engine::Routine OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  bool HasConnection() const { return _hasConnection; }
  void InvokeConnectionCheck();
  void CancelConnectionCheck();
  void SetPopupShowing(bool showing) { _popupShowing = showing; }
  void OpenWifiSettings();

 private:
  void StartCheck();
  engine::Routine CheckConnection();
  void ShowNotice();
  static bool NetworkRequired();

  engine::TimerId schedule_{};
  bool checking_ = false;
};
