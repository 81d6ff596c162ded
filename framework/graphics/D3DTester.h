// Tests whether the graphics card is fit for 3D mode: by its memory, by its name, and by drawing with each kind of
// blend and looking at the result. The verdict is cached in the user's registry and passes through recordings. It is
// only a record: 3D is tried whatever it says.
#pragma once

#include "framework/graphics/DisplayHost.h"
#include "platform/Display.h"

namespace Fw {

class TestCanvas;

class D3DTester {
public:
    D3DTester(DisplayHost& host, Os::Display& display);

    void RunTest();

    // Empty when the card passed.
    const std::string& GetFailureReason() const { return m_strFailureReason; }
    const std::string& GetWarning() const { return m_strWarning; }
    // No stored verdict matched this machine.
    bool IsResultFresh() const { return m_bFreshResult; }

private:
    void TestD3D();
    bool IdentifyCard();
    bool HasEnoughVideoMemory();
    bool ReadCache();
    void WriteCache() const;
    bool CheckCardLists() const;
    void RunBlendTests(TestCanvas& canvas);

    DisplayHost& m_Host;
    Os::Display& m_Display;
    std::string m_strCacheKey;
    int m_iMinVideoMemory = 0; // megabytes
    int m_iRecommendedVideoMemory = 0;
    Os::PixelFormat m_DesktopFormat;
    Os::AdapterIdentity m_Adapter;

    std::string m_strFailureReason;
    std::string m_strWarning;
    bool m_bFreshResult = false;
};

} // namespace Fw
