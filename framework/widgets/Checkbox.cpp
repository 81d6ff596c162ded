#include "framework/widgets/Checkbox.h"

#include "framework/graphics/Graphics.h"

namespace Fw {

Checkbox::Checkbox(CheckboxListener* listener)
    : m_pListener(listener)
{
    m_bFinger = true;
}

void Checkbox::SetChecked(bool checked, bool notify)
{
    m_bChecked = checked;
    if (notify && m_pListener)
        m_pListener->CheckboxChecked(m_iId, checked);
    MarkDirty();
}

void Checkbox::MouseDown(int, int, MouseButton, int)
{
    SetChecked(!m_bChecked);
}

void Checkbox::Draw(Graphics& g)
{
    const bool usesCells = m_CheckedRect.width != 0;
    if (!usesCells && m_pCheckedImage && m_pUncheckedImage)
        g.DrawImage(m_bChecked ? m_pCheckedImage : m_pUncheckedImage, 0, 0);
    else if (usesCells && m_pUncheckedImage)
        g.DrawImageSrcRect(m_pUncheckedImage, 0, 0, m_bChecked ? m_CheckedRect : m_UncheckedRect);
    else if (!m_pCheckedImage && !m_pUncheckedImage)
        DrawBox(g);
}

void Checkbox::DrawBox(Graphics& g) const
{
    g.m_Color = m_OutlineColor;
    g.FillRect(0, 0, m_iWidth, m_iHeight);
    g.m_Color = m_InnerColor;
    g.FillRect(1, 1, m_iWidth - 2, m_iHeight - 2);
    if (!m_bChecked)
        return;
    g.m_Color = m_CheckColor;
    g.DrawLine(1, 1, m_iWidth - 2, m_iHeight - 2);
    g.DrawLine(m_iWidth - 1, 1, 1, m_iHeight - 2); // this stroke starts on the frame
}

} // namespace Fw
