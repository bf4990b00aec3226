/*
 * Turns the files below the asset folder into jobs, runs these on several threads against a shared
 * cache and installs the results. Errors are gathered as text, so one failed job leaves the others
 * running. Only the jobs run in parallel: finding, installing and pruning stay on the calling
 * thread.
 */
#include "bake/build.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/cache.h"
#include "bake/kinds.h"
#include "bake/output.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

struct Outcome {
  Cache::Entry entry;
  std::string error;
};

const Kind* KindOf(const Path& name) {
  for (const Kind& kind : Kinds()) {
    if (*name.begin() != kind.folder) continue;
    // A kind that takes whole folders also accepts drawings, so an .svg beside a .rig file is part
    // of that job and not an unknown asset.
    const bool isDrawing = kind.unit == Unit::Folder && name.extension() == ".svg";
    if (kind.extension.empty() || name.extension() == kind.extension || isDrawing) return &kind;
  }
  return nullptr;
}

Job MakeJob(const Kind& kind, const Path& file, const Path& name) {
  std::vector<Path> inputs = FilesIn(file.parent_path());
  if (kind.unit == Unit::Folder) return {&kind, file.parent_path(), name.parent_path(), inputs};
  // A job for one file depends on that file and on the shared files beside it, so an edit to a
  // shared file rebakes all its neighbours.
  std::erase_if(inputs, [&](const Path& other) { return other != file && !IsShared(other); });
  return {&kind, file, name, inputs};
}

std::vector<Job> FindJobs(const Path& assets, std::vector<std::string>& errors) {
  std::vector<Job> jobs;
  for (const Path& file : FilesBelow(assets)) {
    if (IsShared(file)) continue;
    const Path name = file.lexically_relative(assets);
    const Kind* kind = KindOf(name);
    if (!kind) {
      errors.push_back(file.string() + ": is no kind of asset (see tools/bake/kinds.cpp)");
    } else if (std::ranges::count(jobs, file.parent_path(), &Job::source) == 0) {
      // The source of a folder job is the folder itself, so the first file in it makes the job and
      // the later ones find it in the list.
      jobs.push_back(MakeJob(*kind, file, name));
    }
  }
  return jobs;
}

Outcome Run(const Job& job, const Cache& cache) {
  try {
    if (job.kind->check) job.kind->check(job.source);
    return {cache.Obtain(job)};
  } catch (const DataError& error) {
    return {.error = error.what()};
  } catch (const std::exception& error) {
    return {.error = job.source.string() + ": " + error.what()};
  }
}

std::vector<Outcome> RunAll(const std::vector<Job>& jobs, const Cache& cache, unsigned threads) {
  std::vector<Outcome> outcomes(jobs.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> workers(std::max(threads, 1u));
  for (std::thread& worker : workers) {
    worker = std::thread([&] {
      // The counter hands out each index once, and the list of outcomes has its full size
      // beforehand, so the workers write to separate slots without a lock.
      for (std::size_t i = next++; i < jobs.size(); i = next++) outcomes[i] = Run(jobs[i], cache);
    });
  }
  for (std::thread& worker : workers) worker.join();
  return outcomes;
}

}  // namespace

BuildReport Build(const BuildOptions& options) {
  if (!is_directory(options.assets)) throw DataError(options.assets.string() + ": is no folder");
  const Cache cache(options.cache);
  Output output(options.output);
  BuildReport report;
  const std::vector<Job> jobs = FindJobs(options.assets, report.errors);
  for (const auto& [entry, error] : RunAll(jobs, cache, options.threads)) {
    if (error.empty()) {
      output.Install(entry.folder);
      report.baked += entry.isNew;
    } else {
      report.errors.push_back(error);
    }
  }
  // A failed job has installed nothing this time, so after an error the set of wanted files is
  // incomplete and nothing may be judged stale.
  if (report.errors.empty()) output.RemoveStale();
  cache.Prune();
  return report;
}

}  // namespace mirt::bake
