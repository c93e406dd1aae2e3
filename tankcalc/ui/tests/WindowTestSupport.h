// Shared by the window tests: message boxes that record instead of blocking, and a
// watchdog that ends a test run stuck in an event loop instead of letting it hang.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "MessageBoxes.h"

namespace tankcalc::ui::testing {

class RecordingMessageBoxes final : public MessageBoxes {
 public:
  void showMessage(const QString& text) override { messages << text; }
  void showError(const QString& text) override { errors << text; }
  QStringList messages;
  QStringList errors;
};

// Aborts the process when it is still alive after `limit`; stops on destruction.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          if (!stopped_.wait_for(lock, limit, [this] { return done_; })) {
            std::fputs("watchdog: the window test hangs (a blocking box or a missing exit?)\n",
                       stderr);
            std::_Exit(3);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    stopped_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace tankcalc::ui::testing
