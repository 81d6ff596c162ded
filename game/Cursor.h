// The game's drawn cursor, and the widget that it carries. Whatever a press did not use goes back by itself three
// updates later, which is how a wrong item is refused in every scene.
#pragma once

#include "framework/base/Maths.h"
#include "game/CursorKind.h"

#include <optional>
#include <string>

class hxWidget;
class TiXmlElement;

// What becomes of a carried widget that a press did not use.
enum class Carry {
    Forever = 0,       // it stays on the cursor
    InventoryItem = 1, // it flies back, with a remark
    ScenePiece = 2,    // it flies back
};

class TGameCursor {
public:
    // After every clearing of the screen.
    void LoadLayout();
    void OnLayoutCleared();
    void Update();

    // The picture follows at the next ShowKind, which every update calls.
    void SetKind(CursorKind kind) { m_Kind = kind; }
    CursorKind GetKind() const { return m_Kind; }
    void ShowKind();
    // Hides the system's pointer, or gives it the current shape if the player has turned the drawn one off.
    void ShowSystemCursor() const;
    // After the player has turned the drawn cursor on or off.
    void Refresh();

    // Lets go of what it holds, and takes `widget` unless that is null. `resize` gives it the size of a held item.
    void AttachWidget(hxWidget* widget, Carry carry = Carry::Forever, bool resize = false);
    // Puts the widget back at once. Its size and visibility stay as they are.
    void DetachWidget();
    hxWidget* GetAttachment() const;
    // "" when nothing is held.
    std::string GetAttachmentName() const { return m_Held ? m_Held->name : ""; }
    void SetAttachmentOffset(int x, int y) { m_Offset = {float(x), float(y)}; }

    // Every press starts the timer; a scene that has used the widget, or wants it to stay, cancels it.
    void StartReturnTimer();
    void CancelReturnTimer() { m_iReturnDeadline.reset(); }
    // The scene has answered the press itself, so the cursor adds no remark.
    void NoteSceneMessage();
    // Puts a held inventory item back at once, without a remark.
    void PutItemBack();

    // For wild clicking: the picture freezes for a while, and the scenes ignore presses.
    void StartClickPenalty();
    bool IsClickPenaltyActive() const;

    void Reset() { *this = {}; }
    void WriteState(TiXmlElement& parent) const;
    // Once the scene has entered.
    void ReadState(const TiXmlElement& parent);

private:
    // By name, since a layout may be unloaded under the cursor.
    struct Held {
        std::string name;
        Carry carry = Carry::Forever;
        bool resize = false;
        hxVec2 home;
        int zOrder = 0;
    };

    void FollowPointer(hxWidget& widget) const;
    void OnReturnDue(hxWidget& widget);
    bool ShouldRemark() const;
    void FlyBack(hxWidget& widget);

    CursorKind m_Kind = CursorKind::Arrow;
    std::optional<CursorKind> m_ShownKind;
    std::optional<Held> m_Held;
    hxVec2 m_Offset;
    std::optional<int> m_iReturnDeadline; // an update count, like the next
    int m_iNoReturnBefore = 0;
    std::optional<float> m_fSceneMessageTime;
    std::optional<float> m_fPenaltyStart;
};
