#include "backends/linux/system/FeedUpdater.h"

#include "backends/linux/system/UpdateFeed.h"
#include "platform/services/UrlValidation.h"

namespace velquin {
namespace {

constexpr double feedTimeoutSeconds = 30.0;

} // namespace

FeedUpdater::FeedUpdater(HttpSession& session, RunLoop& runLoop, Log& log, std::string feedUrl,
                         std::string runningVersion, UpdateCheckReporter reporter)
    : session_(session)
    , runLoop_(runLoop)
    , log_(log)
    , feedUrl_(std::move(feedUrl))
    , runningVersion_(std::move(runningVersion))
    , reporter_(std::move(reporter))
    , self_(std::make_shared<FeedUpdater*>(this)) {}

FeedUpdater::~FeedUpdater() {
    self_.reset();
    for (const auto& task : running_) {
        task->cancel();
    }
}

void FeedUpdater::setSendsSystemProfile(bool sendsSystemProfile) {
    sendsSystemProfile_ = sendsSystemProfile;
}

void FeedUpdater::checkForUpdatesInBackground() {
    check(false);
}

void FeedUpdater::checkForUpdates(const MenuItem*) {
    check(true);
}

void FeedUpdater::check(bool userInitiated) {
    if (feedUrl_.empty()) {
        report(userInitiated,
               {UpdateCheckResult::Outcome::CouldNotCheck, {}, {}, "no update feed is set"});
        return;
    }
    if (feedUrl_.compare(0, 8, "https://") != 0 || !isValidUrl(feedUrl_)) {
        log_.write("Update feed " + feedUrl_ + " is not an HTTPS address; not checking");
        report(userInitiated, {UpdateCheckResult::Outcome::CouldNotCheck,
                               {},
                               {},
                               "the update feed is not an HTTPS address"});
        return;
    }
    HttpRequest request;
    request.url = feedUrl_;
    request.headers = {{"Accept", "application/json"}};
    request.timeoutSeconds = feedTimeoutSeconds;
    auto slot = running_.insert(running_.end(), nullptr);
    const std::weak_ptr<FeedUpdater*> self = self_;
    RunLoop& runLoop = runLoop_;
    *slot = session_.startTask(
        std::move(request), [self, &runLoop, slot, userInitiated](HttpResult result) {
            runLoop.post([self, slot, userInitiated, result = std::move(result)] {
                if (const auto updater = self.lock()) {
                    (*updater)->running_.erase(slot);
                    (*updater)->finish(userInitiated, result);
                }
            });
        });
}

void FeedUpdater::finish(bool userInitiated, const HttpResult& result) {
    std::string problem;
    if (!result.body) {
        problem = "the feed could not be fetched (" + result.error + ")";
    } else if (result.statusCode != 200) {
        problem = "the feed answered with status " + std::to_string(result.statusCode);
    }
    std::optional<UpdateFeedEntry> entry;
    if (problem.empty()) {
        entry = parseUpdateFeed(*result.body, problem);
    }
    const auto order = entry ? compareVersions(runningVersion_, entry->version) : std::nullopt;
    if (entry && !order) {
        problem = "the running version " + runningVersion_ + " is not dotted numbers";
    }
    if (!order) {
        log_.write("Update check failed: " + problem);
        report(userInitiated, {UpdateCheckResult::Outcome::CouldNotCheck, {}, {}, problem});
    } else if (*order < 0) {
        report(userInitiated,
               {UpdateCheckResult::Outcome::UpdateAvailable, entry->version, entry->url, {}});
    } else {
        report(userInitiated, {UpdateCheckResult::Outcome::UpToDate, {}, {}, {}});
    }
}

void FeedUpdater::report(bool userInitiated, UpdateCheckResult result) {
    if (!userInitiated && result.outcome != UpdateCheckResult::Outcome::UpdateAvailable) {
        return;
    }
    // Always after the call that asked returns, as a finished transfer would.
    const std::weak_ptr<FeedUpdater*> self = self_;
    runLoop_.post([self, result = std::move(result)] {
        if (const auto updater = self.lock()) {
            (*updater)->reporter_(result);
        }
    });
}

} // namespace velquin
