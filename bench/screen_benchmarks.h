// Benchmarks registered at run time, from the screen table.
#pragma once

void registerScreenBenchmarks();
