#include "scenes/common/UnmadeCloseUps.h"

#include "engine/hxRegisterCallback.h"
#include "scenes/common/SavedStateXml.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

bool IsRegistered(const char* name)
{
    return hxRegisterCallback::GetRegistry().contains(name);
}

// The close actions are answered while the room lives, and the flags are saved, false, and read back as they stand.
TEST(UnmadeCloseUps, AnswerTheirCloseActionsAndKeepTheirFlagsInSavedGames)
{
    {
        TUnmadeCloseUps closeUps("S99");
        EXPECT_TRUE(IsRegistered("S99_ZOOM1_CLOSE"));
        EXPECT_TRUE(IsRegistered("S99_ZOOM2_CLOSE"));
        hxRegisterCallback::Run("S99_ZOOM1_CLOSE");

        TiXmlElement element("Room");
        TSavedStateWriter writer(element);
        closeUps.ListSaved(writer);
        EXPECT_STREQ(element.Attribute("m_bZoom1"), "0");
        EXPECT_STREQ(element.Attribute("m_bZoom2"), "0");
    }
    EXPECT_FALSE(IsRegistered("S99_ZOOM1_CLOSE"));
}

} // namespace
