// The search by the fireplace, which yields a fragment of the picture puzzle. A loose photograph belongs in the empty
// frame; framed, it is the last thing to find.
#include "scenes/common/SearchScene.h"

#include <algorithm>

namespace {

constexpr std::string_view kPhoto = "foto";

constexpr TAnimationRef kFire{"screen\\screen2_04_h1\\fire.xml"};
constexpr TAnimationRef kFraming{"screen\\screen2_04_h1\\foro.xml"};

class TScreen_2_4H1 final : public TSearchScene {
public:
    TScreen_2_4H1()
        : TSearchScene(
            {.state = Screen_2_4H1, .key = 2041, .layout = "Screen\\Screen2_04_H1\\layout.xml", .parent = Screen_2_4})
    {
    }

private:
    void OnEnter() override
    {
        AddUsableObject(kPhoto, "ramka");
        AddHiddenObject(LOC_GET_HOITEM("Poker"), "poker");
        AddHiddenObject(LOC_GET_HOITEM("Dentures"), "canines");
        AddHiddenObject(LOC_GET_HOITEM("Fly"), "fly");
        AddHiddenObject(LOC_GET_HOITEM("Card"), "card");
        AddHiddenObject(LOC_GET_HOITEM("Flower"), "flower");
        AddHiddenObject(LOC_GET_HOITEM("Angel"), "angel");
        AddHiddenObject(LOC_GET_HOITEM("Canine"), "canine");
        AddHiddenObject(LOC_GET_HOITEM("Smile"), "smile");
        AddHiddenObject(LOC_GET_HOITEM("Question"), "question");
        AddHiddenObject(LOC_GET_HOITEM("Nippers"), "nippers");
        AddHiddenObject(LOC_GET_HOITEM("Puzzle Fragment"), "puzzle");
        AddHiddenObject(LOC_GET_HOITEM("Photo"), "foto_i", {.accessible = false, .hasDependency = MarksDependencies()});
        FillObjectsList();
        kFire.Loop();
        StartAmbience(kIndoors);
        AddTargetObject("Target_Back", CursorKind::GoBack);
        Restore();
        FadeIn();
    }

    // The framing is not saved, so a framed photo is shown framed again. (The usable photo is gone once it is used.)
    void OnRestored() override
    {
        if (std::ranges::none_of(GetObjects().usables, [](const UsableObject& usable) { return usable.widget == kPhoto; }))
            kFraming.ShowLastFrame();
    }

    // The story

    bool OnPress(TPoint /*point*/) override
    {
        if (Holds(kPhoto))
            Remark(LOC_GET_STRING("It will look better framed."));
        return false;
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "ramka"))
            RemarkIfEmptyHanded(LOC_GET_STRING("It's useless without photograph."));
    }

    // The cursor gives the photo back to its place by itself, where the framing has hidden it.
    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        if (usable.widget != kPhoto)
            return TSearchScene::OnUsableObjectUsed(usable);
        Remark("");
        RemoveUsableObject(kPhoto, false);
        kFraming.Play();
        UnlockHiddenObject("foto_i");
        Refresh();
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_puzzle2_04_h1",
                .displayName = LOC_GET_PICITEM("inventory_puzzle2_04_h1", "Puzzle Fragment")};
    }
};

} // namespace

SCENE_FACTORY(Screen_2_4H1)
