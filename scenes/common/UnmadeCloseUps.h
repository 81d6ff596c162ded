// The two close-ups that a location was drawn for and never got. Their close actions are still answered, since the
// layouts may send them, and saved games keep their open flags, which nothing sets.
#pragma once

#include "engine/hxCallbackScope.h"
#include "scenes/common/SavedState.h"

#include <string>

class TUnmadeCloseUps {
public:
    // The actions "<prefix>_ZOOM1_CLOSE" and "<prefix>_ZOOM2_CLOSE", which do nothing.
    explicit TUnmadeCloseUps(std::string_view prefix)
    {
        for (const char* number : {"1", "2"})
            m_Actions.Add(std::string(prefix) + "_ZOOM" + number + "_CLOSE", [] {});
    }

    // "m_bZoom1" and "m_bZoom2", in the place of the scene's fields where its saved games have them.
    void ListSaved(TSavedState& saved)
    {
        saved.Field("m_bZoom1", m_bZoom1);
        saved.Field("m_bZoom2", m_bZoom2);
    }

private:
    hxCallbackScope m_Actions;
    bool m_bZoom1 = false;
    bool m_bZoom2 = false;
};
