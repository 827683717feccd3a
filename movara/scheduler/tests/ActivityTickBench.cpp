// The activity timer's 5-second tick while hibernating: its cost and its allocations.
// Runs on a display of its own (run-on-xvfb.sh). Every call into the allocator, from our
// code, Qt or Xlib, passes through the counting malloc below. The tick's own work
// allocates nothing; Xlib (over xcb) allocates and frees a few small buffers for each
// round trip to the server, so on the display a tick must free all it allocated. The
// program fails otherwise.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "movara/scheduler/ActivityWatch.h"
#include "movara/scheduler/BreakClock.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeIdleInhibitors.h"
#include "platform/fake/FakeInputActivity.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

bool counting = false;
long allocations = 0;
long frees = 0;

void* Counted(void* pointer) {
    if (counting)
        ++allocations;
    return pointer;
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    return Counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) {
    return Counted(__libc_calloc(count, size));
}
void* realloc(void* pointer, std::size_t size) {
    return Counted(__libc_realloc(pointer, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}
void* memalign(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}
void free(void* pointer) {
    if (counting && pointer)
        ++frees;
    __libc_free(pointer);
}
}

namespace movara::scheduler {
namespace {

bool failed = false;

// Counts the allocations of the ticks a benchmark times and reports them per tick.
class AllocationCount {
public:
    enum class Allowed { None, FreedAgain };

    AllocationCount(benchmark::State& state, Allowed allowed) : state_(state), allowed_(allowed) {
        allocations = 0;
        frees = 0;
        counting = true;
    }
    ~AllocationCount() {
        counting = false;
        const long kept = allocations - frees;
        state_.counters["allocations_per_tick"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state_.counters["kept"] = static_cast<double>(kept);
        if (allowed_ == Allowed::None ? allocations > 0 : kept != 0) {
            state_.SkipWithError(allowed_ == Allowed::None ? "the tick allocated" : "the tick kept memory");
            failed = true;
        }
    }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

private:
    benchmark::State& state_;
    Allowed allowed_;
};

// The tick as the reminder runs it: the system clock and the display's input, with no
// input coming, so every sample asks the server for the idle time, the key map and the
// pointer.
void ActivityTickOnTheDisplay(benchmark::State& state) {
    const std::unique_ptr<platform::Clock> clock = platform::CreateSystemClock();
    const std::unique_ptr<platform::InputActivity> input = platform::CreateInputActivity(*clock);
    Settings settings;
    settings.SmartTimer = true;
    BreakClock breakClock(*clock, settings);
    breakClock.StartCountdown(settings.Interval, false);
    platform::FakeIdleInhibitors inhibitors;
    ActivityWatch watch(*clock, *input, inhibitors, settings, breakClock);
    watch.Tick(true);
    const AllocationCount count(state, AllocationCount::Allowed::FreedAgain);
    for (auto _ : state)
        watch.Tick(true);
}
BENCHMARK(ActivityTickOnTheDisplay);

// A long absence: the clock moves 5 seconds a tick, so every 36th tick gives three idle
// minutes back to the countdown.
void ActivityTickGivingTimeBack(benchmark::State& state) {
    platform::FakeClock clock;
    platform::FakeInputActivity input;
    Settings settings;
    settings.SmartTimer = true;
    BreakClock breakClock(clock, settings);
    breakClock.StartCountdown(settings.Interval, false);
    platform::FakeIdleInhibitors inhibitors;
    ActivityWatch watch(clock, input, inhibitors, settings, breakClock);
    const AllocationCount count(state, AllocationCount::Allowed::None);
    for (auto _ : state) {
        counting = false;
        clock.advanceSeconds(5);
        counting = true;
        watch.Tick(true);
    }
}
BENCHMARK(ActivityTickGivingTimeBack);

}  // namespace
}  // namespace movara::scheduler

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return movara::scheduler::failed ? 1 : 0;
}
