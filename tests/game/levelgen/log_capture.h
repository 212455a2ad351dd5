// Collects the developer log while it lives, for tests that expect a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

// Registers a sink that holds a pointer to this object, so it can be neither copied nor moved and
// has to stay where it was created.
class LogCapture {
public:
    LogCapture()
        : id_(platform::AddLogSink([this](platform::LogLevel level, const std::string& line) {
              lines_.push_back({level, line});
          })) {}
    ~LogCapture() { platform::RemoveLogSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A warning containing text was logged.
    [[nodiscard]] bool Has(std::string_view text) const {
        // The text has to occur within a single warning line; lines of other levels do not count.
        for (const auto& [level, line] : lines_)
            if (level == platform::LogLevel::Warning && line.find(text) != std::string::npos) return true;
        return false;
    }
    [[nodiscard]] std::size_t WarningCount() const {
        std::size_t n = 0;
        for (const auto& entry : lines_) n += entry.first == platform::LogLevel::Warning ? 1 : 0;
        return n;
    }

private:
    // Declared before id_, whose initializer registers the sink, so the vector already exists when
    // the first line arrives.
    std::vector<std::pair<platform::LogLevel, std::string>> lines_;
    int id_;
};
