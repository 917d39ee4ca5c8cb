/*
 * Fills the two build labels from BuildSettings, or deactivates their objects when the environment
 * rules them out. Both hooks fetch the table through Settings() first, so a missing table throws
 * before any object or label is touched.
 */
#include "foundation/settings/environment_info.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/application.h"

namespace Kestal::Core {
namespace {

using Env = BuildSettings::RuntimeEnvironment;

// No table is a fault of the build, not a reason to show (or hide) the labels by guess.
const BuildSettings& Settings() {
  const BuildSettings* settings = BuildSettings::Instance();
  if (!settings) throw std::runtime_error("no BuildSettings table to show the build with");
  return *settings;
}

}  // namespace

std::string BuildNumberFor(std::string_view platform, const BuildSettings& settings) {
  if (platform == "Android" || platform == "WindowsEditor" || platform == "LinuxEditor" || platform == "OSXEditor")
    return settings.androidBundleVersionCode;
  if (platform == "IPhonePlayer") return settings.iosBuildNumber;
  // An unlisted platform leaves the label ending in "_b": version 0.1.0 shows "v0.1.0_b".
  return {};
}

std::string EnvironmentName(Env environment) {
  switch (environment) {
    case Env::Development: return "Development";
    case Env::Production: return "Production";
  }
  return std::to_string(static_cast<int>(environment));
}

void EnvironmentInfo::OnCreated() {
  const BuildSettings& settings = Settings();
  if (settings.runtimeEnvironment == Env::Production && !showInfo) {
    // Leaves before KeepAcrossScenes, so a hidden label's object is not carried into later scenes.
    Owner().SetActive(false);
    return;
  }
  if (keepAcrossScenes) Owner().GetWorld().KeepAcrossScenes(Owner());
  text->SetText(fmt::format("v{}_b{}", engine::ApplicationVersion(), BuildNumberFor(engine::PlatformName(), settings)));
}

engine::Routine EnvironmentDebug::OnFirstFrame() {
  const BuildSettings& settings = Settings();
  // Hides on anything but Development, while EnvironmentInfo hides on Production alone: a value of
  // 2 hides this label and leaves that one showing.
  if (settings.runtimeEnvironment != Env::Development) {
    Owner().SetActive(false);
    return {};
  }
  text->SetText(fmt::format("{}_{}_{}", engine::PlatformName(), engine::ApplicationVersion(),
                            EnvironmentName(settings.runtimeEnvironment)));
  return {};
}

}  // namespace Kestal::Core
