#pragma once

#include <string>

// Each case runs in a new process, so that it finds nothing loaded and leaves nothing behind.
namespace mirt::bench {

// Runs this program again for that one case, and waits for it. False when it fails.
bool RunInOwnProcess(std::string caseName);
bool IsOwnProcess();
// Since just before this process was made.
double MillisecondsSinceLaunch();
double PeakResidentMegabytes();

}  // namespace mirt::bench
