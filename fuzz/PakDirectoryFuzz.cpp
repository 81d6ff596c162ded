/*
 * Opens the input as a pak file, with a new rig for every run.
 */
#include "framework/media/files/PakInterface.h"
#include "tests/support/MediaRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Testing::MediaRig rig;
    rig.Write("main.pak", {reinterpret_cast<const char*>(data), size});
    PakInterface().AddPakFile("main.pak");
    return 0;
}
