// Tests whether the graphics card is fit for 3D mode: by its memory, by its name, and by drawing with each kind of
// blend and looking at the result. The verdict is cached in the user's registry and passes through recordings. It is
// only a record: 3D is tried whatever it says.
#pragma once

#include "framework/graphics/DisplayHost.h"
#include "platform/Device3D.h"
#include "platform/Display.h"
#include "platform/SettingsStore.h"

#include <stdexcept>

namespace Fw {

class TestCanvas;

class D3DTester {
public:
    // Ends the test; its message becomes the failure reason.
    struct TestException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Throws when the call failed.
    static void CheckDX(Os::GraphicsResult result, std::string_view context);

    // The display must have been started.
    D3DTester(DisplayHost& host, Os::Display& display);

    void RunTest();

    // Empty when the card passed.
    const std::string& GetFailureReason() const { return m_strFailureReason; }
    const std::string& GetWarning() const { return m_strWarning; }
    // No stored verdict matched this machine.
    bool IsResultFresh() const { return m_bFreshResult; }

private:
    using CacheConditions = std::array<std::pair<const char*, Os::Setting>, 4>;

    void TestD3D();
    void CheckVideoMemory() const;
    CacheConditions GetCacheConditions() const;
    bool ReadCache();
    void WriteCache() const;
    bool CheckCardLists() const;
    Os::TextureFormat ChooseTextureFormat(const Os::DeviceCaps& caps);
    void RunBlendTests(TestCanvas& canvas);

    DisplayHost& m_Host;
    Os::Display& m_Display;
    DisplaySettings m_Settings;
    std::string m_strCacheKey;
    Os::PixelFormat m_DesktopFormat;
    Os::AdapterIdentity m_Adapter;

    std::string m_strFailureReason;
    std::string m_strWarning;
    bool m_bFreshResult = false;
};

} // namespace Fw
