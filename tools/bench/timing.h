#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace mirt::bench {

// The median milliseconds of each job, after a few rounds of warming up. The jobs take turns, so
// that other work on the machine slows them alike.
std::vector<double> MedianMilliseconds(int rounds,
                                       std::initializer_list<std::function<void()>> jobs);

}  // namespace mirt::bench
