/*
 * Takes a scene through a visit: Enter loads the layouts, binds the managers and hands over to the
 * scene's OnEnter, which calls Restore and starts the fade whose end activates the screen.
 * SaveState, LoadState and FindField all walk the scene's ListSaved, so a field listed there once
 * is written, read and found by name. The search for work passes from scene to scene with a shared
 * list of visited keys, which keeps it from running in circles. Scene changes go through GoTo,
 * which does nothing while WindUp runs.
 */
#include "scenes/common/Scene.h"

#include "engine/layout/hxLayoutManager.h"
#include "game/EffectsManager.h"
#include "game/GameApp.h"
#include "game/audio/GameSounds.h"
#include "game/menu/Menu.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/HiddenObjectsListPic.h"
#include "game/play/HintManager.h"
#include "game/play/HintWindow.h"
#include "game/play/InGameMenu.h"
#include "game/play/Inventory.h"
#include "game/play/SavedFields.h"
#include "game/play/ZoomScreenFrame.h"
#include "scenes/common/Lightning.h"
#include "scenes/common/SavedStateXml.h"

#include <algorithm>

namespace {

constexpr TPoint kListFlyoutPoint{410, 766};
constexpr TPoint kInventoryFlyoutPoint{966, 709};
constexpr Sound kDarkNoises[] = {Sound::Dark1, Sound::Dark2, Sound::Dark3, Sound::Dark4,
                                 Sound::Dark5, Sound::Dark6, Sound::Dark7};

// Picks one number out of a scene's ListSaved by its name. Flags arrive here too, because Field
// passes a bool on as 0 or 1; reals, texts and animations fall through to the empty defaults. It
// holds only a view of the name, which must outlive the walk.
class FieldFinder final : public TSavedState {
public:
    explicit FieldFinder(std::string_view name)
        : m_strName(name)
    {
    }

    std::optional<int> m_Value;

private:
    void Number(const char* name, int& value) override
    {
        if (name == m_strName)
            m_Value = value;
    }

    std::string_view m_strName;
};

} // namespace

TScene::TScene(SceneInfo info)
    : m_Info(std::move(info))
{
}

// Entering

void TScene::Enter()
{
    if (m_Info.forgetsPendingReturn)
        m_ReturnTimer.Stop();
    LoadLayouts();
    BindManagers();
    // Features enter before the scene, so what Restore brings back within OnEnter comes after
    // their own preparations.
    for (TSceneFeature* feature : m_vFeatures)
        feature->OnEnter();
    OnEnter();
    // The scene may have sent the player straight on.
    if (GetCurrentState() == m_Info.state)
        Refresh();
}

void TScene::LoadLayouts() const
{
    gHxLayoutManager->ClearLayout();
    GetHiddenObjectsListPic().RemoveAll();
    LoadCoulisseLayout();
    GetGameCursor().LoadLayout();
    GetInGameMenu().LoadLayout();
    GetHintWindow().LoadLayout();
    GetHiddenObjectsList().Clear();
    GetHintManager().InitWidgets();
    GetInventory().LoadLayout();
    GetZoomFrame(ZoomFrameKind::Small).LoadLayout();
    GetZoomFrame(m_Info.frame).LoadLayout();

    if (!m_Info.layout.empty())
        TLayoutRef(m_Info.layout).Load();
    for (const TCloseUp* closeUp : m_vCloseUps)
        closeUp->LoadLayout();
    for (const std::string_view layout : m_Info.extraLayouts)
        TLayoutRef(layout).Load();
    GetEffects().LoadEffects();
}

void TScene::BindManagers()
{
    GetInGameMenu().SetListener(this);
    if (m_Info.listsPictures)
        SetObjectsList(GetHiddenObjectsListPic());
    else
        SetObjectsList(GetHiddenObjectsList());
    SetInventory(GetInventory());
    SetCursor(GetGameCursor());
    SetHintManager(GetHintManager());
    SetListFlyoutPoint(kListFlyoutPoint.x, kListFlyoutPoint.y);
    SetInventoryFlyoutPoint(kInventoryFlyoutPoint.x, kInventoryFlyoutPoint.y);
    // The scene object outlives a visit, so the last visit's registrations must go before OnEnter
    // makes them again.
    ClearObjects({.targets = true, .hideList = true, .stencils = true});
    m_AmbientSounds.Clear();
}

void TScene::AddTargets(std::initializer_list<TargetObject> targets)
{
    for (const TargetObject& target : targets)
        AddTargetObject(target.widget, target.cursor);
}

void TScene::StartAmbience(Ambience ambience)
{
    // Starting from an empty set lets a second call replace the noises instead of adding to them.
    m_AmbientSounds.Clear();
    m_AmbientSounds.AddGroup(kDarkNoises, 20, 40);
    if (ambience.thunder)
        m_AmbientSounds.AddGroup(kThunderclaps, 20, 60);
    m_AmbientSounds.Start();
    LoopSound(ambience.loop);
}

void TScene::Restore()
{
    for (TCloseUp* closeUp : m_vCloseUps)
        closeUp->CloseAtOnce();
    LoadState(false);
    // Looked up only after LoadState, so that the restored state decides. If several are open,
    // just the first in the order of AddCloseUp is opened.
    if (const auto open = std::ranges::find_if(m_vCloseUps, &TCloseUp::IsOpen); open != m_vCloseUps.end())
        (*open)->OpenAtOnce();
    ShowRules("");
}

void TScene::FadeIn()
{
    kFadeIn.Play([this] { Activate(); });
}

// Unlike FadeIn, this does not call Activate itself.
void TScene::PlayIntro(const Intro& intro, hxAction onEnd)
{
    m_OnIntroEnd = std::move(onEnd);
    PlayMusic(intro.music);
    GetInventory().HideHud();
    intro.fade.Play();
    intro.animation.Play([this] {
        PlayMusic(Track::Search);
        GetInventory().ShowHud();
        // Set before the action runs, so that onEnd already sees the new progress.
        m_iCurState = 1;
        m_OnIntroEnd.RunOnce();
    });
}

void TScene::Activate()
{
    OnActivate();
    TGameScreen::Activate();
}

// Playing

void TScene::Update()
{
    THiddenObjectGame::Update();
    m_AmbientSounds.Update();
    for (TSceneFeature* feature : m_vFeatures)
        feature->Update();
    OnUpdate();
}

void TScene::Refresh()
{
    UpdateWidgetStates();
    // Comes last, so that what the scene shows or hides here wins over the records.
    UpdateVisuals();
}

bool TScene::OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount)
{
    // The order matters, as the first to return true ends the chain: the click penalty comes
    // before the scene, and the inventory gets only what both let through.
    return CheckMissClicks(x, y) || OnPress({x, y}) || GetInventory().OnMouseDown(x, y, button, clickCount);
}

void TScene::ChangeTarget(std::string_view widget, CursorKind cursor)
{
    RemoveTargetObject(widget);
    AddTargetObject(widget, cursor);
}

void TScene::OnObjectPicked(hxWidget& widget, const PickableObject& pickable)
{
    OnPicked(pickable.widget);
    THiddenObjectGame::OnObjectPicked(widget, pickable);
}

void TScene::OnGameComplete()
{
    HideAllHiddenObjects();
    ClearObjects();
    if (m_Info.completionSetsProgress)
        m_iCurState = 1;
}

// The search for work

bool TScene::HasSomethingToDo(VisitedScenes& visited)
{
    if (m_Info.key == SceneInfo::kNoKey || std::ranges::count(visited, m_Info.key) > 0)
        return false;
    // Noted before the neighbours are asked, or two scenes that ask each other would never finish.
    // With keys 1 and 2, scene 1 asks 2, scene 2 asks 1 again, and 1 now answers false.
    visited.push_back(m_Info.key);
    return HasWork(visited);
}

bool TScene::HasWorkIn(GameState scene) const
{
    // A state for which no scene is found counts as having no work.
    TScene* other = FindScene(scene);
    return other && SceneHasWork(*other, m_Info.key);
}

bool TScene::HasWorkIn(GameState scene, VisitedScenes& visited)
{
    TScene* other = FindScene(scene);
    return other && other->HasSomethingToDo(visited);
}

// Leaving

void TScene::GoTo(GameState scene, std::string_view zoomTo)
{
    // A change asked for during WindUp is dropped, not put off until later.
    if (m_bWindingUp)
        return;
    PlayTransition([scene] { GetApp().SetState(scene); }, {.zoomTo = zoomTo});
}

void TScene::GoBack()
{
    // A second press during the fade-out would play the sound and start the return again.
    if (kFadeOut.IsPlaying())
        return;
    PlaySound(Sound::ChangeScreen);
    ReturnToParent();
}

void TScene::OnExitToMainMenu()
{
    FadeOut([this] {
        // Close-ups and the found window are settled first, so the profile is saved after their
        // last changes.
        WindUp();
        GetMenu().SaveProfile();
        GetApp().SetState(MainMenu);
    });
}

// The player's way is already chosen, so what runs here must not choose another.
void TScene::WindUp()
{
    m_bWindingUp = true;
    for (TCloseUp* closeUp : m_vCloseUps)
        closeUp->WindUp();
    GetFoundWindow().OnOk();
    m_bWindingUp = false;
}

void TScene::Leave()
{
    for (TSceneFeature* feature : m_vFeatures)
        feature->OnLeave();
    // The animation that would show such an item again only goes on at the next visit.
    GetInventory().UnregisterMarkedItemNames();
    TGameScreen::Leave();
}

// The saved game

std::string TScene::GetElementName() const
{
    if (!m_Info.element.empty())
        return std::string(m_Info.element);
    // Cuts off the first 13 characters without comparing them: STATE_SCREEN_ATTIC gives
    // Screen_ATTICState. A state name shorter than that prefix would make substr throw.
    return "Screen_" + GetStateName(m_Info.state).substr(std::string_view("STATE_SCREEN_").size()) + "State";
}

// The outer element holds the scene's own, which has the same name, and those of the managers.
void TScene::SaveState()
{
    const std::string name = GetElementName();
    TiXmlElement& root = *GetApp().GetStateElement();
    // Without this each save would add another element of the same name, while LoadState takes the
    // first it finds.
    hxXmlRemoveChildElement(&root, name.c_str());
    TiXmlElement& outer = hxXmlAddChildElement(root, name.c_str());

    TiXmlElement& inner = hxXmlAddChildElement(outer, name.c_str());
    inner.SetAttribute("version", 1);
    TSavedStateWriter writer(inner);
    ListSaved(writer);
    WriteState(inner);

    GetHiddenObjectsList().WriteState(outer);
    GetHiddenObjectsListPic().WriteState(outer);
    GetEffects().WriteState(outer);
    GetInGameMenu().WriteState(outer);
    GetHintWindow().WriteState(outer);
}

void TScene::LoadState(bool sceneOnly)
{
    const std::string name = GetElementName();
    const TiXmlElement* outer = GetApp().GetStateElement()->FirstChildElement(name.c_str());
    const TiXmlElement* inner = outer ? outer->FirstChildElement(name.c_str()) : nullptr;
    // With nothing saved, as on a first visit, what OnEnter registered stays and OnRestored is not
    // called.
    if (!inner)
        return;

    ReadState(*inner, sceneOnly);
    TSavedStateReader reader(*inner, sceneOnly);
    ListSaved(reader);
    // A load of the scene alone ends here: the widgets, the bar and the other managers are not
    // touched.
    if (sceneOnly)
        return;
    OnRestored();
    // Follows OnRestored, so that the widgets also show what the scene changed there.
    Refresh();

    // The menu comes first, since it loads the bar afresh.
    GetInGameMenu().ReadState(*outer);
    GetHiddenObjectsList().ReadState(*outer);
    GetHiddenObjectsListPic().ReadState(*outer);
    GetEffects().ReadState(*outer);
    GetHintWindow().ReadState(*outer);
}

std::optional<int> TScene::FindField(std::string_view name)
{
    // The walk reads the scene's fields as they are now, not the saved game. The result is empty
    // if no number or flag has that name; if several do, the last one listed counts.
    FieldFinder finder(name);
    ListSaved(finder);
    return finder.m_Value;
}
