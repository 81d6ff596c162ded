#include "engine/widgets/hxCheckBox.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/hxProperty.h"
#include "engine/widgets/hxDrawing.h"

const hxPropertyTable& hxCheckBox::Properties()
{
    using Self = hxCheckBox;
    static const hxPropertyTable table = hxCommonProperty::WithGeometry({
        hxProperty("OnClickCallback", &Self::m_strOnClick),
        hxCommonProperty::Visible(),
        hxProperty("CheckedImage", &Self::m_strCheckedImage),
        hxProperty("UnCheckedImage", &Self::m_strUncheckedImage),
        hxPropertyAt<Self>("IsChecked", &Self::m_bChecked),
        hxCommonProperty::Layer(),
        hxProperty("Color", &Self::m_Color),
        hxPropertyAt<Self>("ID", &Self::m_iId),
    });
    return table;
}

hxCheckBox::hxCheckBox(const hxWidgetDesc& desc)
    : hxWidgetEx(desc, Properties())
{
}

// Unlike the other widgets it shows neither a flash nor a frame when the editor selects it.
void hxCheckBox::Draw(Fw::Graphics& g)
{
    hxSetTint(g, m_Color);
    m_pCheckedImage = gHxResourceCache->GetImage(m_strCheckedImage);
    m_pUncheckedImage = gHxResourceCache->GetImage(m_strUncheckedImage);
    Checkbox::Draw(g); // NOLINT(bugprone-parent-virtual-call): past the flash and frame, as said above
}
