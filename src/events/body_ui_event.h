#pragma once
// BodyUIEvent: the body screens' record. One shared instance; OnEquipPresent also writes the
// preset, so the other kinds carry the preset of the last OnEquipPresent.

#include "body/modify_path_info.h"

enum class BodyUIEventType : int {
  EquipPresent = 0, ConfirmCustomBody = 1, UnConfirmCustomBody = 2, SelectFail = 3,
  ResetHasChanged = 4,
};

struct BodyUIEvent {
  BodyUIEventType EventType = BodyUIEventType::EquipPresent;
  ModifyPathInfo modifyPathInfo;

  static void OnEquipPresent(const ModifyPathInfo& preset);
  static void OnConfirmCustomBody();
  static void OnUnConfirmCustomBody();
  static void OnSelectFail();
  static void OnResetHasChanged();

  static BodyUIEvent& Shared();
};
