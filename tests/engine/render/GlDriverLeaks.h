#pragma once
// Include in exactly one file of each test program that opens a GL context.
// Mesa's software driver keeps allocations it never frees and is unloaded
// before the leak check runs, so its leaks cannot be told apart from ours
// there; these programs skip the leak check (the CPU-only render tests keep it).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
