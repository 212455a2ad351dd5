// Backlog: work that can wait past the first frame. Whoever needs a result first makes it on the spot; the
// window's frames spend their spare time on the rest, oldest first, so a launch pays only for what its first
// frame shows and play later finds everything made. A job must do nothing when its result was already made.
#pragma once

#include <functional>

namespace platform::backlog {

// Queues a job for the frames' spare time.
void Add(std::function<void()> job);
// Runs queued jobs, oldest first, while fewer than `seconds` have passed since the call began (the one
// running when they pass finishes); whether any job is left.
bool Work(double seconds);
}  // namespace platform::backlog
