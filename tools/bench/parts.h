#pragma once

namespace brockwen::bench {

// The game that is measured: the largest.
inline constexpr char Project[] = "ruvenna";
inline constexpr int Stage = 18;

// Each runs in a process of its own, in the real window, and reports its figures.
void MeasureLaunch();
void MeasureLoadingAndIdling();
void MeasureWalkthrough();

}  // namespace brockwen::bench
