// The mirror table in the basement. Six things on it belong somewhere else on it, and in the mirror world each must be
// set right the other way round; the table then gives up the first part of a spinning top and a valve.
#include "scenes/common/Scene.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr float kReturnDelay = 2;

constexpr TAnimationRef kCompletePhoto{"screen\\Screen4_4H1\\complete_photo.xml"};
constexpr TAnimationRef kCandle{"screen\\Screen4_4H1\\candle.xml"};

enum Action {
    Pen,
    Sugar,
    Arrows,
    Plus,
    Book,
    Hand,
    kActionCount,
};

struct Setting {
    std::string_view object; // carried onto the target
    std::string_view target;
    TAnimationRef animation;
    std::string_view savedAs;
};

constexpr std::array<Setting, kActionCount> kSettings{{
    {"zoom_2_pen2", "zoom_2_target_pen", TAnimationRef("screen\\Screen4_4H1\\1_pen.xml"), "x1_pen"},
    {"zoom_2_sugar2", "zoom_2_target_cup", TAnimationRef("screen\\Screen4_4H1\\2_sugar.xml"), "x2_sugar"},
    {"zoom_2_arrows2", "zoom_2_arrows_target", TAnimationRef("screen\\Screen4_4H1\\3_arrow.xml"), "x3_arrow"},
    {"zoom_2_plus2", "zoom_2_target_plus", TAnimationRef("screen\\Screen4_4H1\\4_plus.xml"), "x4_plus"},
    {"zoom_2_book_part2", "zoom_2_target_book", TAnimationRef("screen\\Screen4_4H1\\5_book.xml"), "x5_book"},
    {"zoom_2_hand2", "zoom_2_target_hand", TAnimationRef("screen\\Screen4_4H1\\6_table.xml"), "x6_table"},
}};

// The order of the hints, and of the saved animations.
constexpr std::array<Action, kActionCount> kHintOrder{Arrows, Sugar, Book, Plus, Pen, Hand};

class TScreen_4_4H1 final : public TScene {
public:
    TScreen_4_4H1()
        : TScene({.state = Screen_4_4H1, .key = 4043, .layout = "screen\\Screen4_4H1\\layout.xml", .parent = Screen_4_4})
    {
    }

    bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override
    {
        PlaySound(Sound::Click);
        return TScene::OnMouseDown(x, y, button, clickCount);
    }

    bool CanGoBack() const override { return m_iCurState == 0; }
    void GoBack() override { ReturnToParent(); }

    void DebugComplete() override
    {
        if (m_iCurState == 0)
            OnGameComplete();
    }

private:
    void OnEnter() override
    {
        for (const Action action : kHintOrder)
            AddUsableObject(kSettings[action].object, kSettings[action].target);
        AddPickableObject("zoom_2_volch", "inventory_volchok_cnt1", LOC_GET_PICITEM("inventory_volchok_cnt1", "Top"));
        AddPickableObject("zoom_2_valve", "inventory_valve", LOC_GET_PICITEM("inventory_valve", "Valve"));
        StartAmbience(kIndoors);
        AddTargets({{"target_back", CursorKind::GoBack}});
        kCandle.Loop();
        Restore();
        FadeIn();
        if (m_iCurState == 0 && !m_bZ2Flag[Hand])
            ShowRules(LOC_GET_STRING("There is a handle from the box on the table. You just need to find it. In the mirror world operations must be mirrored..."));
    }

    void OnActivate() override
    {
        Remark(LOC_GET_STRING("There is a handle from the box on the table. You just need to find it."));
    }

    // The table

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        // Anything but its own object, or nothing, on a place.
        if (Is(target, kSettings[Pen].target))
            return Remark(LOC_GET_STRING("Is it a place for a pen?"));
        if (Is(target, kSettings[Sugar].target))
            return Remark(LOC_GET_STRING("It's not sweet at all."));
        if (Is(target, kSettings[Arrows].target))
            return Remark(LOC_GET_STRING("What time is it now?"));
        if (Is(target, kSettings[Plus].target))
            return Remark(LOC_GET_STRING("What shall I do with 2 and 3 to take 5?"));
        if (Is(target, kSettings[Book].target))
            return Remark(LOC_GET_STRING("If I simply close it I'll lose a page where was reading."));
        if (Is(target, kSettings[Hand].target))
            return Remark(LOC_GET_STRING("It's not easy to do with my bare hands. Maybe I can find something suitable on this table?"));
    }

    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        const auto setting = std::ranges::find(kSettings, usable.widget, &Setting::object);
        if (setting == kSettings.end())
            return;
        const auto action = Action(setting - kSettings.begin());
        // The plus stays on the cursor, which gives it back, until the book is set right.
        if (action == Plus && !m_bZ2Flag[Book])
            return;
        if (action == Hand) {
            AddTask("task_loc4_table");
            ShowRules("");
        }
        setting->animation.Play();
        m_bZ2Flag[action] = true;
        // Only when the hand comes last.
        if (std::all_of(m_bZ2Flag.begin(), m_bZ2Flag.begin() + Hand, std::identity{}) && !m_bZ2Flag[Hand])
            kCompletePhoto.Play();
        TScene::OnUsableObjectUsed(usable);
    }

    void OnPicked(std::string_view widget) override
    {
        m_bVolchTaken |= widget == "zoom_2_volch";
        m_bValveTaken |= widget == "zoom_2_valve";
        Refresh();
        if (!m_bVolchTaken || !m_bValveTaken)
            return;
        ShowRules("");
        m_iCurState = 1;
        ReturnAfter(kReturnDelay);
    }

    // Hints

    bool MakeHint() override { return HintPickableObject() || HintUsableObject() || FreeHint("target_back"); }

    // Once both rewards are taken the basement closes the way here, so a setting left undone is no longer work.
    bool HasWork(VisitedScenes& /*visited*/) override
    {
        const bool allSet = std::ranges::all_of(m_bZ2Flag, std::identity{});
        return m_iCurState == 0 && !(allSet && m_bVolchTaken && m_bValveTaken);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bVolchTaken", m_bVolchTaken);
        saved.Field("m_bValveTaken", m_bValveTaken);
        saved.Fields("m_bZ2Flag", m_bZ2Flag);
        for (const Action action : kHintOrder)
            saved.Animation(kSettings[action].savedAs, kSettings[action].animation);
        saved.Animation("complete_photo", kCompletePhoto);
    }

    std::array<bool, kActionCount> m_bZ2Flag{}; // by action
    bool m_bVolchTaken = false;
    bool m_bValveTaken = false;
};

} // namespace

SCENE_FACTORY(Screen_4_4H1)
