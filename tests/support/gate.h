// Doing something outside the program at a chosen step of its script, while
// the program waits: the script's "shot" of two named pipes holds it there
// (writing the first tells the test it has arrived, the second cannot open
// until the test is done).
//
//   testsupport::gate between(workdir, [&] { run the other program });
//   runscenario(load + between.steps() + save, options);
//   EXPECT_TRUE(between.passed());
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace testsupport {

class gate {
  public:
    // The pipes are folder/TAG-arrive.png and folder/TAG-leave.png.
    gate(const std::string& folder, std::function<void()> action, const std::string& tag = "gate");
    ~gate(); // lets a program that never came pass, and waits for the action
    gate(const gate&) = delete;
    gate& operator=(const gate&) = delete;

    // The script lines that stop the program at the gate.
    std::string steps() const;
    // Whether the program came to the gate and the action ran.
    bool passed() const { return done; }

  private:
    std::string arrive;
    std::string leave;
    std::function<void()> action;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::thread watcher;
};

} // namespace testsupport
