/*
 * Takes times on the wall clock and the processor clock and reduces them to quantiles, so that a
 * few slow rounds hardly move a median.
 */
#include "bench/timing.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace mirt::bench {
namespace {

constexpr int kWarmUpRounds = 5;

}  // namespace

double MillisecondsNow() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double ProcessorMilliseconds() {
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double MillisecondsOf(const std::function<void()>& job) {
  const double start = MillisecondsNow();
  job();
  return MillisecondsNow() - start;
}

double Quantile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The index is rounded down, so the result is a real sample and not a mean: the median of four
  // is the second smallest. There must be at least one sample.
  return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

std::vector<double> MedianMilliseconds(int rounds,
                                       std::initializer_list<std::function<void()>> jobs) {
  std::vector<std::vector<double>> times(jobs.size());
  // Rounds -5 to -1 are the warming up: the jobs run in full, but their times are dropped.
  // `rounds` must be at least 1, or the medians have no samples.
  for (int round = -kWarmUpRounds; round < rounds; ++round) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const double time = MillisecondsOf(jobs.begin()[i]);
      if (round >= 0) times[i].push_back(time);
    }
  }
  std::vector<double> medians;
  for (const std::vector<double>& samples : times) medians.push_back(Median(samples));
  return medians;
}

}  // namespace mirt::bench
