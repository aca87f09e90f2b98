// Linked into the test executables that open real GL contexts: the software driver's worker
// threads are still winding down at exit, where the leak check's thread walk can crash on them.
// Memory errors are still caught there; leaks are checked by every other test.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
