/*
 * Maps class names to creation functions, with one shared instance made on first use; a class must
 * be registered before Create is asked for it, or the result is null.
 */
#include "engine/layout/hxWidgetFactory.h"

hxWidgetFactory& hxWidgetFactory::Global()
{
    static hxWidgetFactory factory;
    return factory;
}

void hxWidgetFactory::Register(std::string_view className, CreateFunction create)
{
    m_Classes.emplace(className, create);
}

std::unique_ptr<hxWidget> hxWidgetFactory::Create(const hxWidgetDesc& desc) const
{
    const auto found = m_Classes.find(desc.className);
    return found == m_Classes.end() ? nullptr : found->second(desc);
}

std::vector<std::string> hxWidgetFactory::GetClassNames() const
{
    std::vector<std::string> names;
    names.reserve(m_Classes.size());
    for (const auto& [name, create] : m_Classes)
        names.push_back(name);
    return names;
}
