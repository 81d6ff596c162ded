/*
 * Guards each access to a widget with a null check, so callers can chain changes and read values
 * without testing first. The setters return the reference itself, which is why a chain on a
 * missing widget runs through to its end. The free functions at the end make the references by
 * name, and without a layout manager they give an empty one.
 */
#include "game/stage/WidgetRef.h"

#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxParticleSource.h"

TWidgetRef TWidgetRef::Set(std::string_view property, std::string_view text) const
{
    if (m_pWidget)
        m_pWidget->SetPropertyByName(property, text);
    return *this;
}

TWidgetRef TWidgetRef::SetInt(std::string_view property, int value) const
{
    if (m_pWidget)
        m_pWidget->SetPropertyIntByName(property, value);
    return *this;
}

TWidgetRef TWidgetRef::SetFloat(std::string_view property, float value) const
{
    if (m_pWidget)
        m_pWidget->SetPropertyFloatByName(property, value);
    return *this;
}

TWidgetRef TWidgetRef::SetColor(Color color) const
{
    if (m_pWidget)
        m_pWidget->SetTint(color);
    return *this;
}

TWidgetRef TWidgetRef::CentreOn(hxVec2 point) const
{
    // A particle source is aimed through its source point, and its own position stays as it is.
    if (m_pWidget && m_pWidget->GetClassName() == hxParticleSource::kClassName)
        return SetFloat("SourceX", point.x).SetFloat("SourceY", point.y);
    // Shifts the corner by the distance from the centre to the point. With the corner at (10, 10)
    // and the centre at (30, 20), centring on (100, 100) moves the corner to (80, 90). A missing
    // widget gets here too, and MoveTo then does nothing.
    return MoveTo(GetPosition() + point - GetCentre());
}

std::string TWidgetRef::GetName() const
{
    return m_pWidget ? m_pWidget->GetName() : "";
}

std::string TWidgetRef::GetText(std::string_view property) const
{
    return m_pWidget ? m_pWidget->GetPropertyByName(property) : "";
}

int TWidgetRef::GetInt(std::string_view property) const
{
    return m_pWidget ? m_pWidget->GetPropertyIntByName(property) : 0;
}

float TWidgetRef::GetFloat(std::string_view property) const
{
    return m_pWidget ? m_pWidget->GetPropertyFloatByName(property) : 0;
}

hxVec2 TWidgetRef::GetPosition() const
{
    return m_pWidget ? m_pWidget->GetPosition() : hxVec2{};
}

hxVec2 TWidgetRef::GetCentre() const
{
    return m_pWidget ? m_pWidget->GetCentre() : hxVec2{};
}

TWidgetRef Widget(std::string_view name)
{
    return gHxLayoutManager ? gHxLayoutManager->FindWidget(name) : nullptr;
}

TWidgetRef Widget(std::string_view prefix, int number)
{
    // The number is not padded: "door" and 7 look for "door7", not "door07".
    return Widget(std::string(prefix) + std::to_string(number));
}

TWidgetRef OptionalWidget(std::string_view name)
{
    return gHxLayoutManager ? gHxLayoutManager->TryFindWidget(name) : nullptr;
}
