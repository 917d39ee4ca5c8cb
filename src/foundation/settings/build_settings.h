#pragma once
// BuildSettings: the build's runtime environment and build numbers, set in the build's table.

#include <string>

#include "foundation/settings/singleton_data_asset.h"

namespace Kestal::Core {

class BuildSettings : public SingletonDataAsset<BuildSettings> {
 public:
  enum class RuntimeEnvironment : int { Development = 0, Production = 1 };

  RuntimeEnvironment runtimeEnvironment = RuntimeEnvironment::Development;
  std::string androidBundleVersionCode;
  std::string iosBuildNumber;

  static auto Fields() {
    return std::tuple{JSON_FIELD(BuildSettings, runtimeEnvironment),
                      JSON_FIELD(BuildSettings, androidBundleVersionCode),
                      JSON_FIELD(BuildSettings, iosBuildNumber)};
  }
};

}  // namespace Kestal::Core
