#pragma once

#include "platform/ports/HttpSession.h"
#include "platform/ports/Log.h"
#include "platform/ports/RunLoop.h"
#include "platform/ports/Updater.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace velquin {

// How a check ended, for the user: the text of a dialog is the reporter's to choose.
struct UpdateCheckResult {
    enum class Outcome { UpToDate, UpdateAvailable, CouldNotCheck };
    Outcome outcome = Outcome::CouldNotCheck;
    // The newer version and the HTTPS page to get it from, when one is available.
    std::string version;
    std::string url;
    // Why the check failed, when it did.
    std::string problem;
};

// Called on the main thread: after every check the user asked for, and after a background
// check only when a newer version is available.
using UpdateCheckReporter = std::function<void(const UpdateCheckResult&)>;

// Checks the HTTPS update feed (see UpdateFeed.h for its format) against the running version.
// It never downloads or runs anything; finding a newer version only tells the reporter where it
// is. Failures are logged. The transfer completes on the session's worker thread and the
// outcome is posted to the main thread; checks still running when this object is destroyed
// are cancelled and report nothing. The run loop must outlive the session's completions.
class FeedUpdater final : public Updater {
public:
    FeedUpdater(HttpSession& session, RunLoop& runLoop, Log& log, std::string feedUrl,
                std::string runningVersion, UpdateCheckReporter reporter);
    ~FeedUpdater() override;
    FeedUpdater(const FeedUpdater&) = delete;
    FeedUpdater& operator=(const FeedUpdater&) = delete;

    // Only recorded: a check sends nothing about the system either way.
    void setSendsSystemProfile(bool sendsSystemProfile) override;
    bool sendsSystemProfile() const { return sendsSystemProfile_; }

    void checkForUpdatesInBackground() override;
    void checkForUpdates(const MenuItem* sender) override;

private:
    using Tasks = std::list<std::shared_ptr<HttpTask>>;

    void check(bool userInitiated);
    void finish(bool userInitiated, const HttpResult& result);
    void report(bool userInitiated, UpdateCheckResult result);

    HttpSession& session_;
    RunLoop& runLoop_;
    Log& log_;
    std::string feedUrl_;
    std::string runningVersion_;
    UpdateCheckReporter reporter_;
    bool sendsSystemProfile_ = false;
    Tasks running_;
    // Completions posted after this object is gone find it expired.
    std::shared_ptr<FeedUpdater*> self_;
};

} // namespace velquin
