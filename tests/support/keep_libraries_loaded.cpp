// Test programs and the sanitizer build of the editor never unload shared
// libraries. Mesa loads its driver with dlopen and unloads it when the last
// context goes; allocations the driver keeps on purpose would then be
// reported at exit with stacks that point nowhere, so the suppression file
// could not name their library. Keeping every library mapped keeps those
// stacks attributable.
extern "C" int dlclose(void*) { return 0; }
