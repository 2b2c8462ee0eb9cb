#pragma once

#include <QByteArray>
#include <chrono>
#include <list>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace velquin {

// Writes offered data to the clients that asked for it, each into the descriptor it gave, on
// Qt's event loop as each reader takes it: a slow or stuck reader holds up neither this process
// nor the other readers. A reader that closes early or takes longer than the time limit is cut
// off. Main thread.
class ClipboardSends {
public:
    explicit ClipboardSends(std::chrono::milliseconds timeLimit);
    ~ClipboardSends();
    ClipboardSends(const ClipboardSends&) = delete;
    ClipboardSends& operator=(const ClipboardSends&) = delete;

    // Takes `descriptor`, which is closed once `bytes` are written or the send ends early.
    void send(int descriptor, std::shared_ptr<const QByteArray> bytes);
    std::size_t underWay() const { return sends_.size(); }

private:
    struct Send;
    // False when the send has ended, written whole or not.
    static bool writeSome(Send& send);
    void end(std::list<Send>::iterator send);

    std::chrono::milliseconds timeLimit_;
    std::list<Send> sends_;
};

} // namespace velquin
