#pragma once
// The sound kinds. The clips of each kind come from the content table "AudioClips".

enum class AudioClipType : int {
  EquipItem = 0, ButtonClick = 1, CollectCoin = 2, ShowResult = 3, ShowReward = 4, EquipFail = 5,
  CatwalkShow = 6, TapVote_13 = 7, TapVote_45 = 8, Clap = 9, TimeUp = 10, BGMusic = 11,
  ItemCondition = 12,
};
inline constexpr int kAudioClipTypeCount = 13;

// The kinds' names, by value: how the content table names them.
inline constexpr const char* kAudioClipTypeNames[kAudioClipTypeCount] = {
    "EquipItem", "ButtonClick", "CollectCoin", "ShowResult", "ShowReward", "EquipFail", "CatwalkShow",
    "TapVote_13", "TapVote_45", "Clap", "TimeUp", "BGMusic", "ItemCondition",
};
