/*
 * Playback here has no thread or timer: each Update turns the time since Play into a frame number,
 * sets it on the widget, and asks the resource cache for the video behind the widget's image. The
 * stored widget name doubles as the playing flag, so both Stop and the end of the video clear it.
 * If the widget or its video goes away midway, playback stops without the end action.
 */
#include "game/VideoPlayer.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/video/hxVideoController.h"
#include "engine/widgets/hxBitmapWidget.h"
#include "framework/base/GameClock.h"
#include "framework/base/Numbers.h"
#include "game/stage/WidgetRef.h"

namespace {

// Shows a frame, which is also how a video learns its length. Null unless the widget has a video.
const hxVideoController* ShowFrame(std::string_view widget, int frame)
{
    auto* bitmap = OptionalWidget(widget).As<hxBitmapWidget>();
    if (!bitmap)
        return nullptr;
    bitmap->SetPropertyIntByName("TileAnimFrameIndex", frame);
    bitmap->ReloadImages();
    return gHxResourceCache->FindVideo(bitmap->GetImageFileName());
}

} // namespace

bool TVideoPlayer::Play(std::string widget, hxAction onEnd)
{
    Stop();
    const hxVideoController* video = ShowFrame(widget, 0);
    if (!video)
        return false;
    m_strWidget = std::move(widget);
    m_fFrameRate = video->GetDecoder().GetFrameRate();
    m_fStartTime = hxGetTime();
    m_OnEnd = std::move(onEnd);
    return true;
}

void TVideoPlayer::Stop()
{
    m_strWidget.clear();
    m_OnEnd = {};
}

void TVideoPlayer::Update()
{
    if (!IsPlaying())
        return;

    // At 25 frames a second, 2.5 seconds give 62.5, hence frame 62; slow updates skip frames
    // instead of stretching the video.
    const int frame = Fw::TruncToInt((hxGetTime() - m_fStartTime) * m_fFrameRate);
    const hxVideoController* video = ShowFrame(m_strWidget, frame);
    if (!video)
        return Stop();
    if (video->GetFrameCount() != hxVideoController::kUnknown && frame >= video->GetFrameCount()) {
        // Cleared before the action runs, so that a video started by the action keeps its name.
        m_strWidget.clear();
        m_OnEnd.RunOnce();
    }
}
