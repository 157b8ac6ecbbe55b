// SPDX-License-Identifier: GPL-3.0-or-later
// The starter planner on a 5 litre vessel in 0.1 litre steps (50 volumes a
// step), three steps, 97 billion cells at hand, for each aeration method and
// three targets: the calculator's default ale (reached in one step), 98 % of
// the most three steps can grow (the search runs through every one- and
// two-step starter first) and twice that (nothing reaches: the closest plan
// and the binding limit are searched in full).
// Run: build/bench/bench_planner [iterations]. Prints min, median and max in
// microseconds per plan.
#include "core/starter_planner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the optimiser from dropping the work.
volatile double gSink = 0.0;

void measure(const char* method, const char* scenario, const tavrin::PlannerInputs& inputs, int iterations) {
    std::vector<double> micros;
    micros.reserve(std::size_t(iterations));
    for (int i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        const tavrin::PlannerResult result = tavrin::planStarter(inputs);
        const auto stop = Clock::now();
        gSink = gSink + result.plan.finalCells;
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-36s %-10s min %8.1f  median %8.1f  max %8.1f us\n", method, scenario, micros.front(),
                micros[micros.size() / 2], micros.back());
}

} // namespace

int main(int argc, char** argv) {
    const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    for (const tavrin::AerationMethodRow& row : tavrin::kAerationMethods) {
        tavrin::PlannerInputs inputs = tavrin::defaultPlannerInputs("Liters");
        inputs.viableCellCount = 97.0;
        inputs.starterGravity = 1.037;
        inputs.largestVessel = 5.0;
        inputs.volumeIncrement = 0.1;
        inputs.mostSteps = 3;
        inputs.aerationMethods.fill(std::string(row.id));

        inputs.cellsNeeded = 1e12;
        const double most = tavrin::planStarter(inputs).plan.finalCells;
        const std::string method(row.id);

        inputs.cellsNeeded = 200.0642;
        measure(method.c_str(), "ale", inputs, iterations);
        inputs.cellsNeeded = 0.98 * most;
        measure(method.c_str(), "98% of max", inputs, iterations);
        inputs.cellsNeeded = 2.0 * most;
        measure(method.c_str(), "short", inputs, iterations);
    }
    return 0;
}
