/*
 * Runs the connectivity check as a routine started by a repeating timer, and turns its outcome
 * into the connection flag and the notice events. Gaining focus or leaving pause restarts the
 * timer, and losing either cancels it. The timer and the routine are separate, so cancelling the
 * timer leaves a check that is already waiting to finish. checking_ links the two: it is set while
 * a GET is awaited, and timer ticks during that time start nothing.
 */
#include "services/network_manager.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "events/ui_notif_event.h"
#include "foundation/settings/game_settings.h"
#include "services/service_ports.h"
#include "services/service_settings.h"
#include "services/ui_notif_manager.h"

namespace {

// One GET's answer: written once on the worker, read on the main thread after `done`.
struct Answer {
  // The release store here pairs with the acquire load in the waiting routine, so result is fully
  // written once done reads true.
  std::atomic<bool> done{false};
  platform::HttpResult result;
};

}  // namespace

void NetworkManager::OnCreated() {
  Singleton::OnCreated();
  if (const Kestal::ServiceSettings* settings = Kestal::ServiceSettings::Instance()) {
    _url = settings->checkUrl;
    _countDown = settings->checkInterval;
  }
}

engine::Routine NetworkManager::OnFirstFrame() {
  InvokeConnectionCheck();
  return {};
}

void NetworkManager::OnFrame() { _coolDownShowPopup -= engine::Time().Delta(); }

// A routine stopped while waiting never reaches the line that clears checking_, and StartCheck
// would then refuse every later check.
void NetworkManager::OnDisabled() { checking_ = false; }  // its routines have stopped

void NetworkManager::OnPause(bool paused) {
  if (paused) {
    CancelConnectionCheck();
  } else {
    InvokeConnectionCheck();
  }
}

void NetworkManager::OnFocus(bool focused) {
  if (focused) {
    InvokeConnectionCheck();
  } else {
    CancelConnectionCheck();
  }
}

void NetworkManager::InvokeConnectionCheck() {
  engine::log::Info("NetworkManager - Invoke Connection Check");
  CancelInvoke(schedule_);
  // The lower bound keeps a zero or negative interval from the table from flooding the timer: 0
  // becomes 1 s.
  schedule_ = InvokeRepeating([this] { StartCheck(); }, 0, std::max(_countDown, kShortestInterval));
}

void NetworkManager::CancelConnectionCheck() {
  engine::log::Info("NetworkManager - Cancle Connection Check");
  CancelInvoke(schedule_);
  schedule_ = {};
}

void NetworkManager::OpenWifiSettings() { Kestal::ActivityPort().OpenWifiSettings(); }

bool NetworkManager::NetworkRequired() {
  const Kestal::Core::GameSettings* settings = Kestal::Core::GameSettings::Instance();
  return settings && settings->require_network;
}

void NetworkManager::StartCheck() {
  if (checking_) return;
  StartRoutine(CheckConnection());
}

void NetworkManager::ShowNotice() {
  _popupShowing = true;
  UINotifEvent::OnHandleNoInternet(true);
}

engine::Routine NetworkManager::CheckConnection() {
  platform::Network& network = Kestal::NetworkPort();
  if (network.Reach() == platform::Reachability::NotReachable) {
    _hasConnection = false;
    // The comparison is strict, so a cool-down of exactly 0, its starting value, still holds the
    // notice back.
    if (!_popupShowing && NetworkRequired() && _coolDownShowPopup < 0) ShowNotice();
    co_return;
  }
  bool online = true;
  if (!_url.empty()) {
    checking_ = true;
    // Shared between the routine and the callback, so a late answer still has somewhere to write
    // after the routine was stopped.
    auto answer = std::make_shared<Answer>();
    network.Get(_url, kRequestTimeoutSeconds, [answer](const platform::HttpResult& result) {
      answer->result = result;
      answer->done.store(true, std::memory_order_release);
    });
    // Named, not a temporary: g++ 12 destroys a temporary awaitable of a co_await twice, which
    // would release the captured answer twice.
    engine::Until answered([answer] { return answer->done.load(std::memory_order_acquire); });
    co_await answered;
    checking_ = false;
    online = answer->result.success;
  }
  if (online) {
    _hasConnection = true;
    if (_popupShowing) {
      _popupShowing = false;
      UINotifEvent::OnHandleNoInternet(false);
      _coolDownShowPopup = kPopupCoolDownSeconds;
    }
  } else {
    _hasConnection = false;
    if (!_popupShowing && NetworkRequired() && _coolDownShowPopup < 0 && UINotifManager::Instance()) ShowNotice();
  }
}
