#include "scenes/common/PictureSlots.h"

#include "game/play/HiddenObjectsListPic.h"
#include "game/play/Play.h"

namespace {

constexpr std::string_view kPicture = "HO_";
constexpr std::string_view kSlot = "HOtarget_";

SceneInfo WithPictures(SceneInfo info, const PictureSlots& slots)
{
    info.listsPictures = true;
    info.extraLayouts.push_back(slots.pictureLayout);
    return info;
}

std::string Picture(std::string_view object)
{
    return std::string(kPicture) + std::string(object);
}

std::string Slot(std::string_view object)
{
    return std::string(kSlot) + std::string(object);
}

} // namespace

TPictureSlotScene::TPictureSlotScene(SceneInfo info, PictureSlots slots)
    : TScene(WithPictures(std::move(info), slots))
    , m_Slots(std::move(slots))
{
    m_bListBLayout = true;
}

void TPictureSlotScene::OnEnter()
{
    // Only the list shows the pictures.
    TLayoutRef(m_Slots.pictureLayout).Hide();
    AddTargetObject("target_back", CursorKind::GoBack);
    for (const std::string_view object : m_Slots.objects)
        AddHiddenObject(object, object, {.visible = false});
    for (const std::string_view object : m_Slots.objects)
        GetHiddenObjectsListPic().AddPicture(Picture(object), object);
    for (const std::string_view object : m_Slots.objects)
        AddTargetObject(Picture(object), CursorKind::Hand);
    for (const std::string_view object : m_Slots.objects)
        AddTargetObject(Slot(object), CursorKind::Arrow);
    FillObjectsList();
    StartAmbience(kIndoors);
    Restore();
    FadeIn();
}

void TPictureSlotScene::UpdateVisuals()
{
    for (const std::string_view object : m_Slots.objects)
        Widget(object).Show(m_iCurState != Placing || GetFoundCount(object) > 0);
    if (!m_Slots.goneOnceTaken.empty() && m_iCurState == Taken)
        Widget(m_Slots.goneOnceTaken).Hide();
}

void TPictureSlotScene::OnTargetClick(hxWidget& target)
{
    const std::string& name = NameOf(target);
    if (name == "target_back")
        return ReturnToParent();
    if (name.starts_with(kPicture))
        return TakeUp(name);
    if (name.starts_with(kSlot))
        return Place(name);
}

// The names after the prefixes must be equal: a picture does not fit a slot whose name merely begins like its own.
void TPictureSlotScene::Place(std::string_view slot)
{
    const std::string held = HeldName();
    if (!held.starts_with(kPicture))
        return;
    if (slot.substr(kSlot.size()) != std::string_view(held).substr(kPicture.size()))
        return Remark(MisfitRemark()); // the cursor sends the picture back
    GetGameCursor().CancelReturnTimer();
    LetGo();
    FindHiddenObjectInstance(slot.substr(kSlot.size()));
    Refresh();
}

// A placed object is shown with the click of a hidden object still hooked to it; it must never start a find of its
// own, nor may an object whose widget shows before its picture is placed.
void TPictureSlotScene::OnWidgetClick(hxWidget& /*object*/) {}

void TPictureSlotScene::OnGameComplete()
{
    ClearObjects();
    m_Slots.rewardAnimation.Play();
    const Reward reward = GetReward();
    AddPickableObject(m_Slots.rewardWidget, reward.item, reward.displayName);
    m_iCurState = Full;
}

void TPictureSlotScene::OnPicked(std::string_view widget)
{
    if (widget != m_Slots.rewardWidget)
        return;
    m_iCurState = Taken;
    ReturnAfter(m_Slots.returnDelay);
    Refresh();
}

bool TPictureSlotScene::OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount)
{
    PlaySound(Sound::Click);
    return TScene::OnMouseDown(x, y, button, clickCount);
}

void TPictureSlotScene::DebugComplete()
{
    if (m_iCurState == Placing)
        OnGameComplete();
}

// Hints

bool TPictureSlotScene::MakeHint()
{
    if (HintPickableObject())
        return true;
    if (m_iCurState == Placing) {
        for (const std::string_view object : m_Slots.objects) {
            if (GetFoundCount(object) == 0) {
                HintDestination(Picture(object));
                return SpendHint(Slot(object)); // where the unseen object lies
            }
        }
    }
    return FreeHint("target_back");
}

bool TPictureSlotScene::HasWork(VisitedScenes& /*visited*/)
{
    return m_iCurState != Taken;
}

// State

void TPictureSlotScene::ListSaved(TSavedState& saved)
{
    saved.Animation(m_Slots.rewardAnimationName, m_Slots.rewardAnimation);
}
