// Controls of the Linux platform stand-in, for tests and the stand-in host: fault injection, the
// call log, live-object counts and the wall clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stand_in {

// Makes the nth call (1 = the next one) of the named function, counted from now, fail with the
// given result (a handle or pointer function returns it cast to its type; 0 is null).
void fail_call(const std::string& function, int nth, intptr_t result = 0);
// Drops every pending failure.
void clear_failures();
// True, and the result to return, when this call of the function is one that must fail. The
// stand-in's functions ask it first.
bool should_fail(const char* function, intptr_t* result);

// Every call of a stand-in function, in order: "Name(arguments)".
const std::vector<std::string>& call_log();
void clear_call_log();
void log_call(const std::string& entry);

// Live objects by kind: "mapping" (named or unnamed memory objects), "handle", "view".
int live_count(const std::string& kind);

// The wall clock, in seconds since 1970. Real time until a test sets it.
int64_t wall_clock();
void set_wall_clock(int64_t seconds);
void use_real_clock();

// Turns a Windows path (backslashes, a leading ".\") into a path for this system.
std::string native_path(const char* windows_path);

}  // namespace stand_in
