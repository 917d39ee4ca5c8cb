#pragma once
// The keys of the game scene's screen manager. The numbers are stable: scene tables and playtest
// scripts name panels by them. Values below 100 are buttons or button groups, from 100 on panels;
// the manager handles both alike. 114 is not used.

enum class UIType : int {
  StartBtn = 0,
  WearingBtn = 1,
  SkipBtn = 2,
  SwitchThemeBtn = 3,
  CloseItemColorPanelBtn = 4,
  StylistBtn = 5,
  SkipCatwalkBtn = 6,
  MoreTimeBtn = 7,
  RandomTheme = 100,
  ItemColorPanel = 101,
  WearingPanel = 102,
  PosePanel = 103,
  InputHandlePanel = 104,
  Grading = 105,
  HairStylePanel = 106,
  SkinColorPanel = 107,
  MakeUpPanel = 108,
  ResultTable = 109,
  ClaimGold = 110,
  Theme = 111,
  DecalPanel = 112,
  ComfirmSkipPanel = 113,
  HairStyleColorPanel = 115,
  FinalRevealPanel = 116,
  Stylist = 117,
  GetGold = 118,
  TheFashionShowHasBegun = 119,
  ReceivedPanel = 120,
  GetMoreTime = 121,
  CustomBodyPanel = 122,
  ModifyRequestPanel = 123,
  SmallModifyRequestPanel = 124,
  TitleRankPanel = 125,
  GetBooster = 126,
  BreakAds = 127,
};

// Short toasts. 10 and 11 are not used.
enum class NotifiType : int {
  MaxClothing = 0,
  UnlockFail = 1,
  WaitPose = 2,
  SecondSub60 = 3,
  GetItemFormGiftBox = 4,
  AddGold = 5,
  AddStar = 6,
  BotIntroduce = 7,
  UserIntroduce = 8,
  ConvertItemToGold = 9,
  NeedMoreStarsToUnlock = 12,
  ChangeOtherForm = 13,
};
