// A close-up: a layout of the scene that opens in one of the zoom frames. Declare a scene's close-ups in the order of
// their numbers, since the first that was saved as open is the one to reopen.
#pragma once

#include "engine/hxCallbackScope.h"
#include "framework/base/TPoint.h"
#include "game/play/Play.h"

#include <functional>
#include <optional>

class TScene;

struct CloseUpInfo {
    std::string_view layout;
    std::string_view closeAction;
    TPoint origin; // in the scene, where the frame grows from
    ZoomFrameKind frame = ZoomFrameKind::Medium;
    std::optional<int> layer;                // 11 in the small frame and 10 in the others, unless given
    bool clipped = false;                    // whether the frame cuts that layer to its own size
    std::vector<std::string_view> pickables; // present only while it is open
    std::string_view task;                   // added on opening, after onOpen

    // Also when Restore closes and reopens it. A Refresh follows.
    std::function<void()> onOpen;
    std::function<void()> onClose;
    // Refusals of Close and Open, which then change nothing.
    std::function<bool()> staysOpen;
    std::function<bool()> staysShut;
};

class TCloseUp {
public:
    TCloseUp(TScene& scene, CloseUpInfo info);

    bool IsOpen() const { return m_bOpen; }
    // Neither does anything while the frame moves.
    void Open();
    void Close();
    // Its work is done: a chime and sparks, and then it closes. `followUp` runs when it has gone, or when the player
    // leaves before that.
    void Finish(hxAction followUp = {});

    // For the scene's frame
    void LoadLayout() const;
    void OpenAtOnce();
    void CloseAtOnce();
    void WindUp();

    bool m_bOpen = false; // for ListSaved

private:
    TZoomScreenFrame& GetFrame() const { return GetZoomFrame(m_Info.frame); }
    void AimFrame() const;
    void SetOpen(bool open);

    TScene& m_Scene;
    const CloseUpInfo m_Info;
    hxAction m_FollowUp;
    hxCallbackScope m_Actions;
};
