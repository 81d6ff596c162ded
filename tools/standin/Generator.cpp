/*
 * Works out which recipes the folder does not hold yet, makes those on all cores, and hands the
 * results to the folder in one update. Files stay in memory until every job has ended without an
 * error.
 */
#include "tools/standin/Generator.h"

#include "tools/standin/Recipes.h"
#include "tools/standin/RunFolder.h"

#include <atomic>
#include <thread>

namespace StandIn {

namespace {

struct Job {
    const Recipe* recipe;
    Fingerprint fingerprint;
    Files files;
    std::string error;
};

void RunSideBySide(std::vector<Job>& jobs)
{
    // Each index is handed out once, so a job belongs to one thread and needs no lock.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            Job& job = jobs[index];
            // An exception that left a thread would end the program. A DescriptionError already
            // names its place; others get the recipe's.
            try {
                job.files = job.recipe->make(job.recipe->description);
            } catch (const DescriptionError& error) {
                job.error = error.what();
            } catch (const std::exception& error) {
                job.error = job.recipe->description.place + ": " + error.what();
            }
        }
    };
    // Declared after what the threads use, so that they are joined before it goes away. If the
    // number of cores is unknown, which reads as 0, the calling thread does everything.
    std::vector<std::jthread> workers;
    for (unsigned core = 1; core < std::thread::hardware_concurrency(); ++core)
        workers.emplace_back(work);
    work();
}

} // namespace

Outcome Generate(const std::string& descriptionFolder, const std::string& runFolder, std::string_view version)
{
    RunFolder folder(runFolder);
    if (const std::optional<std::string> foreign = folder.FindForeignFile())
        return {.foreignFile = foreign};

    const std::vector<Recipe> recipes = ReadRecipes(descriptionFolder);
    std::set<Fingerprint> kept;
    std::vector<Job> jobs;
    for (const Recipe& recipe : recipes) {
        const Fingerprint fingerprint = FingerprintOf(recipe.description.Dump().append(version));
        if (folder.Holds(fingerprint))
            kept.insert(fingerprint);
        else
            jobs.push_back({&recipe, fingerprint});
    }
    RunSideBySide(jobs);

    std::map<Fingerprint, Files> made;
    std::string errors;
    for (Job& job : jobs) {
        made[job.fingerprint] = std::move(job.files);
        if (!job.error.empty())
            errors += (errors.empty() ? "" : "\n") + job.error;
    }
    if (!errors.empty())
        throw DescriptionError(errors);
    return {.recipesMade = jobs.size(), .changed = folder.Update(kept, made)};
}

} // namespace StandIn
