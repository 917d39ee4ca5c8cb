/*
 * Keeps one unowned pointer: whoever installs screens must uninstall them before destroying them.
 */
#include "platform/local/house_screens.h"

namespace platform::local {
namespace {
HouseScreens* installed = nullptr;
}  // namespace

HouseScreens* Screens() { return installed; }
void InstallScreens(HouseScreens* screens) { installed = screens; }

}  // namespace platform::local
