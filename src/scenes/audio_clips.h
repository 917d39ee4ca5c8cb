#pragma once
// The clips of every sound kind, from the content table "AudioClips": kind name -> list of sound
// keys, in the order AudioManager indexes them. An unknown kind name or a missing key fails the
// scene load with an error that names it.

#include <map>
#include <string>
#include <vector>

#include "engine/core/json_record.h"
#include "engine/core/object.h"

class AudioManager;

namespace scenes {

class Preload;

struct AudioClips : engine::Object {
  std::map<std::string, std::vector<std::string>> clips;
  static auto Fields() { return std::tuple{JSON_FIELD(AudioClips, clips)}; }
};

// Reads the table and adds every clip to `preload`. Throws std::runtime_error naming the table
// or the kind when it is unusable.
void PreloadAudioClips(Preload& preload);
// Fills the manager's clip lists from the loaded clips.
void FillAudioManager(AudioManager& manager, const Preload& preload);

}  // namespace scenes
