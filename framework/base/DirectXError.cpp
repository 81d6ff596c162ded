/*
 * Searches a small table from the front for a result code and gives the name beside it.
 */
#include "framework/base/DirectXError.h"

#include "framework/base/Strings.h"

namespace Fw {

std::string GetDirectXErrorString(uint32_t result)
{
    static constexpr struct {
        uint32_t code;
        const char* name;
    } kNames[] = {
        {0x80004001, "DDERR_UNSUPPORTED"},   {0x80004002, "DSERR_NOINTERFACE"},     {0x80004005, "DSERR_GENERIC"},
        {0x80040110, "DSERR_NOAGGREGATION"}, {0x800401F0, "DDERR_NOTINITIALIZED"},  {0x8007000E, "E_OUTOFMEMORY"},
        {0x80070057, "DDERR_INVALIDPARAMS"}, {0x88760208, "DDERR_UNSUPPORTEDMASK"}, {0x88780096, "DSERR_BUFFERLOST"},
    };
    for (const auto& [code, name] : kNames) {
        if (code == result)
            return name;
    }
    // There is no prefix and no padding: an unlisted 0x8876000A comes out as "8876000a".
    return StrFormat("%x", result);
}

} // namespace Fw
