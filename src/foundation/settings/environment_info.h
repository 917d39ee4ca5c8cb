#pragma once
// Two labels that tell testers which build they hold, both read from BuildSettings.
//
// EnvironmentInfo, when created: in a Production build without showInfo its object is
// deactivated and nothing else happens; otherwise the object survives scene loads when
// keepAcrossScenes is set, and the label reads "v<version>_b<build>" (BuildNumberFor below).
// EnvironmentDebug, at its first frame: outside Development its object is deactivated; in
// Development the label reads "<platform>_<version>_<environment>", e.g. "Android_0.1.0_Development".
//
// Failure: without a BuildSettings table, or with no label set where one is written, the hook
// throws (the engine logs it with the component's path) and the label keeps its text. Main thread.

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/ui/text/text.h"
#include "foundation/settings/build_settings.h"

namespace Kestal::Core {

class EnvironmentInfo : public engine::Component {
 public:
  bool showInfo = false;
  bool keepAcrossScenes = false;
  engine::Ref<engine::Text> text;

  void OnCreated() override;
};

class EnvironmentDebug : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  engine::Routine OnFirstFrame() override;
};

// The build number a platform shows: the Android code on Android and in the desktop editors
// ("WindowsEditor", "LinuxEditor", "OSXEditor"), the iPhone number on "IPhonePlayer", and the
// empty text anywhere else (a desktop player among them).
std::string BuildNumberFor(std::string_view platform, const BuildSettings& settings);
// "Development" or "Production"; a value outside the two reads as its number.
std::string EnvironmentName(BuildSettings::RuntimeEnvironment environment);

}  // namespace Kestal::Core
