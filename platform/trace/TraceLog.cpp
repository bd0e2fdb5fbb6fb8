#include "trace/TraceLog.h"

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

void Record(const char* call, std::initializer_list<long> args, const std::string& text, long result) {
    if (!State().enabled) return;
    State().entries.push_back(TraceEntry{call, std::vector<long>(args), text, result});
}

}  // namespace trace
}  // namespace platform
