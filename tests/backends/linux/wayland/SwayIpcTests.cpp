#include "backends/linux/wayland/SwayIpc.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velquin {
namespace {

// Velquin's end and sway's end of one connection; what sway says is written before Velquin
// asks, so that no test waits.
class Connection {
public:
    Connection() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends_), 0); }
    ~Connection() {
        for (int end : ends_) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void swaySays(const std::string& bytes) {
        EXPECT_EQ(::write(ends_[1], bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }
    void swayHangsUp() {
        ::close(ends_[1]);
        ends_[1] = -1;
    }
    std::string swayHeard() {
        char buffer[64];
        const ssize_t n = ::recv(ends_[1], buffer, sizeof buffer, MSG_DONTWAIT);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }
    // The deadline is now: what has not come yet never comes.
    std::optional<std::string> exchange() {
        return swayExchange(ends_[0], swayGetTree, std::chrono::steady_clock::now(), 1024);
    }

private:
    int ends_[2] = {-1, -1};
};

TEST(SwayIpc, AsksForTheTreeAndReadsItsReply) {
    Connection connection;
    connection.swaySays(swayMessage(swayGetTree, R"({"type": "root"})"));
    EXPECT_EQ(connection.exchange(), R"({"type": "root"})");
    const std::string request = connection.swayHeard();
    EXPECT_EQ(request, swayMessage(swayGetTree, ""));
    EXPECT_EQ(request.size(), swayHeaderBytes);
    EXPECT_EQ(request.substr(0, 6), "i3-ipc");
}

TEST(SwayIpc, RefusesRepliesItCannotTrust) {
    std::string badMagic = swayMessage(swayGetTree, "{}");
    badMagic[0] = 'x';
    const struct {
        const char* why;
        std::string reply;
    } cases[] = {
        {"another magic", badMagic},
        {"another type", swayMessage(swayGetTree + 1, "{}")},
        {"longer than allowed", swayMessage(swayGetTree, std::string(1025, ' '))},
        {"a header cut short", swayMessage(swayGetTree, "{}").substr(0, 9)},
        {"a payload cut short", swayMessage(swayGetTree, "{}").substr(0, swayHeaderBytes + 1)},
    };
    for (const auto& each : cases) {
        Connection connection;
        connection.swaySays(each.reply);
        connection.swayHangsUp();
        EXPECT_FALSE(connection.exchange()) << each.why;
    }
}

TEST(SwayIpc, GivesUpAtTheDeadlineWhenSwaySaysNothing) {
    Connection connection;
    EXPECT_FALSE(connection.exchange());
}

TEST(SwayIpc, ConnectsToNoSocketThatIsNotThere) {
    EXPECT_LT(swayConnect(""), 0);
    EXPECT_LT(swayConnect(std::string(200, 'x')), 0);
    EXPECT_LT(swayConnect("/nonexistent/sway-ipc.sock"), 0);
}

} // namespace
} // namespace velquin
