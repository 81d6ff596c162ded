// A box with two states that any mouse button toggles. It shows two images, two cells of one image, or a drawn cross.
#pragma once

#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/Widget.h"

namespace Fw {

class Checkbox : public Widget {
public:
    explicit Checkbox(CheckboxListener* listener = nullptr);

    // Notifies even if the state stays the same.
    void SetChecked(bool checked, bool notify = true);
    bool IsChecked() const { return m_bChecked; }

    void Draw(Graphics& g) override;
    void MouseDown(int x, int y, MouseButton button, int clickCount) override;

    CheckboxListener* m_pListener;
    int m_iId = 1;
    bool m_bChecked = false;
    Image* m_pUncheckedImage = nullptr;
    Image* m_pCheckedImage = nullptr;
    // If the checked one has a width, both looks are these cells of the unchecked image.
    TRect m_CheckedRect;
    TRect m_UncheckedRect;
    Color m_OutlineColor = Color::White;
    Color m_InnerColor{80, 80, 80};
    Color m_CheckColor{255, 255, 0};

private:
    void DrawBox(Graphics& g) const;
};

} // namespace Fw
