// A library named like the window finder that exports none of its functions.
extern "C" int wndlinkStubOnly() {
    return 0;
}
