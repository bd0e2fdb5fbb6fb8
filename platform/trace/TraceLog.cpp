#include "trace/TraceLog.h"

#include <utility>

namespace platform {
namespace {

struct TraceState {
    bool enabled = false;
    std::vector<TraceEntry> entries;
};

TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

void TraceStart() {
    State().entries.clear();
    State().enabled = true;
}

void TraceStop() { State().enabled = false; }

const std::vector<TraceEntry>& Trace() { return State().entries; }

size_t TraceCount(const std::string& call) {
    size_t count = 0;
    for (const TraceEntry& entry : State().entries)
        if (entry.call == call) ++count;
    return count;
}

namespace trace {

bool Enabled() { return State().enabled; }

void Record(const char* call, std::initializer_list<TraceNumber> args, const std::string& text,
            TraceNumber result) {
    if (!State().enabled) return;
    std::vector<long> numbers;
    numbers.reserve(args.size());
    for (TraceNumber arg : args) numbers.push_back(arg.value);
    State().entries.push_back(TraceEntry{call, std::move(numbers), text, result.value});
}

}  // namespace trace
}  // namespace platform
