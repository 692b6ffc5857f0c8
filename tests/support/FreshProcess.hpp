#pragma once

namespace oldhouse_test {

// For a test about what a process has loaded or set up once: earlier tests of the same program
// may have done it already. Called at the top of such a test: in the test program, runs the
// current test alone in a new process and returns true (the caller then returns; a failure
// there fails the test here); in that new process returns false, and the test goes on.
bool RanInFreshProcess();

}  // namespace oldhouse_test
