#include "bench/timing.h"

#include <algorithm>
#include <chrono>

namespace mirt::bench {
namespace {

constexpr int kWarmUpRounds = 5;

double MillisecondsOf(const std::function<void()>& job) {
  const auto start = std::chrono::steady_clock::now();
  job();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

std::vector<double> MedianMilliseconds(int rounds,
                                       std::initializer_list<std::function<void()>> jobs) {
  std::vector<std::vector<double>> times(jobs.size());
  for (int round = -kWarmUpRounds; round < rounds; ++round) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const double time = MillisecondsOf(jobs.begin()[i]);
      if (round >= 0) times[i].push_back(time);
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& samples : times) {
    std::sort(samples.begin(), samples.end());
    medians.push_back(samples[samples.size() / 2]);
  }
  return medians;
}

}  // namespace mirt::bench
