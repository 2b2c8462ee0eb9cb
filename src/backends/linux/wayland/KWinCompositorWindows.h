#pragma once

#include "backends/linux/wayland/CompositorSceneJson.h"
#include "backends/linux/wayland/CompositorWindows.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

namespace velquin {

// The scene from a KWin script that this object loads into KWin over D-Bus (no permission asked)
// and unloads when destroyed. The script stays running and keeps a call to this process pending;
// a request answers that call with its number and the script calls back with the scene, so a
// request costs two D-Bus messages instead of loading a script each time. Calls from anyone but
// the connection that owns org.kde.KWin are refused. When KWin restarts, or the script stopped
// answering, the script is loaded again at the next request.
class KWinCompositorWindows final : public CompositorWindows {
public:
    // `scriptFolder` holds the script's file while KWin reads it: the user's runtime folder.
    KWinCompositorWindows(QDBusConnection bus, std::string scriptFolder,
                          std::chrono::milliseconds answerBound);
    ~KWinCompositorWindows() override;
    KWinCompositorWindows(const KWinCompositorWindows&) = delete;
    KWinCompositorWindows& operator=(const KWinCompositorWindows&) = delete;

    std::string_view name() const override;
    bool tellsPointer() const override;
    CompositorAnswer scene() override;
    std::chrono::milliseconds answerBound() const override;

    // Whether the script is loaded and has called; for tests and the benchmark.
    bool ready() const;

private:
    class AnswerObject;

    using Deadline = std::chrono::steady_clock::time_point;
    bool startScript(Deadline deadline);
    void unloadScript(Deadline deadline);
    void removeScriptFile();
    bool handleAnswer(const QDBusMessage& message);
    void answerHeld(int request);
    template <typename Done>
    void waitUntil(Done done, std::chrono::steady_clock::time_point deadline);

    QDBusConnection bus_;
    std::string scriptFile_;
    std::chrono::milliseconds answerBound_;
    std::unique_ptr<AnswerObject> object_;
    bool registered_ = false;
    bool started_ = false;
    QString kwinOwner_;
    // The script's pending call, answered by the next request or by the idle poll.
    std::optional<QDBusMessage> held_;
    QTimer idlePoll_;
    QDBusServiceWatcher kwinWatch_;
    int lastRequest_ = 0;
    int awaited_ = 0;
    std::optional<CompositorSceneReply> answered_;
    bool rejected_ = false;
    QEventLoop* waiting_ = nullptr;
};

} // namespace velquin
