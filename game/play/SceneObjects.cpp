/*
 * Groups a scene's hidden widgets into objects by display name, finds them again by widget name,
 * and judges from the same groups whether the scene is finished.
 */
#include "game/play/SceneObjects.h"

#include "game/play/FindRecord.h"

#include <algorithm>

int HiddenObject::GetFoundCount() const
{
    return int(std::ranges::count(instances, true, &HiddenInstance::found));
}

bool HiddenObject::HasDependency() const
{
    return std::ranges::any_of(instances, &HiddenInstance::hasDependency);
}

HiddenInstance* SceneObjects::AddInstance(std::string_view displayName, int sortOrder, HiddenInstance instance)
{
    HiddenObject* object = FindRecord(hiddenObjects, &HiddenObject::displayName, displayName);
    if (!object)
        object = &hiddenObjects.emplace_back(HiddenObject{std::string(displayName), sortOrder});
    // A new object is still empty here, so only an existing one with 50 instances is refused.
    if (object->instances.size() >= HiddenObject::kMaxInstances)
        return nullptr;
    // The pointer leads into a vector, so a later addition to the same object can invalidate it.
    return &object->instances.emplace_back(std::move(instance));
}

SceneObjects::InstancePlace SceneObjects::FindInstance(std::string_view widget)
{
    for (HiddenObject& object : hiddenObjects) {
        if (HiddenInstance* instance = FindByWidget(object.instances, widget))
            return {&object, instance};
    }
    return {};
}

const HiddenInstance* SceneObjects::FindInstance(std::string_view widget) const
{
    return const_cast<SceneObjects&>(*this).FindInstance(widget).instance;
}

bool SceneObjects::AreAllFound() const
{
    const auto isDone = [](const HiddenObject& object) {
        return object.IsOptional() || std::ranges::all_of(object.instances, &HiddenInstance::found);
    };
    // The check for an empty list is needed because all_of is true of nothing. A list of optional
    // objects alone counts as finished.
    return !hiddenObjects.empty() && std::ranges::all_of(hiddenObjects, isDone);
}
