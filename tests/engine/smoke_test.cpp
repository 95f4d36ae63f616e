/*
 * Checks that a worker thread's write is visible after join.
 */
#include <gtest/gtest.h>

#include <thread>

TEST(EngineHarness, RunsWithThreads)
{
    int value = 0;
    std::thread worker([&] { value = 42; });
    worker.join();
    EXPECT_EQ(value, 42);
}
