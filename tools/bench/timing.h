#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace mirt::bench {

// On a steady clock that all processes share.
double MillisecondsNow();
// Used so far by all the threads of this process.
double ProcessorMilliseconds();
double MillisecondsOf(const std::function<void()>& job);

// The sample that this share of them does not exceed.
double Quantile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) { return Quantile(samples, 0.5); }

// The median milliseconds of each job, after a few rounds of warming up. The jobs take turns, so
// that other work on the machine slows them alike.
std::vector<double> MedianMilliseconds(int rounds,
                                       std::initializer_list<std::function<void()>> jobs);

}  // namespace mirt::bench
