#pragma once

namespace Kestal::Core {

// Start-up status of a service manager. Finished follows success and failure alike;
// isInitialized tells them apart.
enum class ManagerStatus : int { Idle = 0, Starting = 1, Finished = 2 };

}  // namespace Kestal::Core
