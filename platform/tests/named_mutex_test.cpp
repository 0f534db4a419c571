/*
 * Tests NamedMutexLock across processes and threads. A forked child holds a named lock until it is
 * killed, while the parent checks the wait bound, the lock being taken after the holder dies, lock
 * names kept per Windows folder, and recovery from a lock file whose setup was cut short.
 */
#include "platform/named_mutex.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "testing/temp_environment.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Elapsed wall time in whole milliseconds on the steady clock.
long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A child process that takes the mutex and holds it until it is killed.
class ChildHolder {
public:
    // The child reports over a pipe whether it got the lock and then pauses forever, so it never
    // leaves this constructor. The parent blocks on the read until that report arrives. holding_
    // stays false when pipe or fork fails or the child got no lock.
    explicit ChildHolder(const std::string& name) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            NamedMutexLock lock(name, 5000);
            const char answer = lock.locked() ? 'y' : 'n';
            [[maybe_unused]] ssize_t written = ::write(ready[1], &answer, 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        holding_ = pid_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~ChildHolder() { Kill(); }
    bool holding() const { return holding_; }
    // SIGKILL gives the child no chance to unlock, and waitpid reaps it. Resetting pid_ makes the
    // destructor's later call do nothing.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

TEST(NamedMutexTest, AnotherProcessWaitsItsBoundThenTakesWhatAKilledHolderLeft) {
    testing::TempEnvironment env;
    ChildHolder holder("link");
    ASSERT_TRUE(holder.holding());
    const auto start = Clock::now();
    const NamedMutexLock waited("link", 300);
    EXPECT_FALSE(waited.locked());
    EXPECT_TRUE(waited.ready());  // set up, and held by the child
    // The lock must wait out most of its 300 ms bound before giving up.
    EXPECT_GE(MillisecondsSince(start), 290);
    EXPECT_TRUE(NamedMutexLock("other", 0).locked());
    holder.Kill();
    // The lock left by the killed child must become free within the 1000 ms wait.
    EXPECT_TRUE(NamedMutexLock("link", 1000).locked());
}

TEST(NamedMutexTest, ThreadsOfOneProcessTakeTurns) {
    testing::TempEnvironment env;
    std::optional<NamedMutexLock> first(std::in_place, "link", 0);
    ASSERT_TRUE(first->locked());
    // Another thread of the same process is kept out while the first lock is held.
    std::thread other([] { EXPECT_FALSE(NamedMutexLock("link", 100).locked()); });
    other.join();
    first.reset();
    std::thread again([] { EXPECT_TRUE(NamedMutexLock("link", 100).locked()); });
    again.join();
}

TEST(NamedMutexTest, NamesAreKeptApartPerWindowsFolder) {
    testing::TempEnvironment env;
    NamedMutexLock held("link", 0);
    ASSERT_TRUE(held.locked());
    // A second TempEnvironment gives another Windows folder, where the same name is a separate
    // lock.
    testing::TempEnvironment other;
    EXPECT_TRUE(NamedMutexLock("link", 0).locked());
}

TEST(NamedMutexTest, AMutexWhoseSetUpWasCutShortIsSetUpAgain) {
    testing::TempEnvironment env;
    // A setter-up killed after sizing the file, before the mutex was made.
    env.writeFile("settings/windows/link.mutex", std::string(4096, '\0'));
    {
        NamedMutexLock lock("link", 1000);
        EXPECT_TRUE(lock.locked());
        // A second lock of the same name on the holding thread must not be granted.
        EXPECT_FALSE(NamedMutexLock("link", 50).locked());  // the same thread: no second turn
    }
    EXPECT_TRUE(NamedMutexLock("link", 0).locked());
}

}  // namespace
}  // namespace platform
