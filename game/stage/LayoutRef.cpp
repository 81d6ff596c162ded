/*
 * Passes each call to the layout manager under the layout's file. A layout counts as loaded when
 * the manager has a widget group for it. Questions and changes tolerate a missing manager, but
 * loading needs one.
 */
#include "game/stage/LayoutRef.h"

#include "engine/layout/hxLayoutManager.h"

namespace {

const hxLayoutGroup* FindGroup(std::string_view file)
{
    return gHxLayoutManager ? gHxLayoutManager->GetLayoutWidgets(file) : nullptr;
}

} // namespace

bool TLayoutRef::Load() const
{
    return gHxLayoutManager->LoadLayout(m_strFile, true);
}

bool TLayoutRef::LoadOverlay() const
{
    if (!gHxLayoutManager->LoadLayout(m_strFile, false))
        return false;
    // This must follow the load, because it reaches only widgets that already exist.
    SetLayer(kOverlayLayer);
    return true;
}

void TLayoutRef::Unload() const
{
    if (IsLoaded())
        gHxLayoutManager->UnloadLayout(m_strFile);
}

bool TLayoutRef::IsLoaded() const
{
    return FindGroup(m_strFile) != nullptr;
}

void TLayoutRef::Set(std::string_view property, std::string_view text) const
{
    hxSetPropertyOnAll(FindGroup(m_strFile), property, text);
}

void TLayoutRef::SetLayer(int layer) const
{
    Set("Layer", std::to_string(layer));
}

std::vector<hxWidget*> TLayoutRef::GetWidgets() const
{
    const hxLayoutGroup* group = FindGroup(m_strFile);
    // The list is a copy, but its pointers last only as long as the widgets.
    return group ? *group : hxLayoutGroup();
}
