// Makes widgets from the class names that layouts use.
#pragma once

#include "engine/hxWidget.h"

#include <functional>
#include <map>
#include <memory>

class hxWidgetFactory {
public:
    using CreateFunction = std::unique_ptr<hxWidget> (*)(const hxWidgetDesc&);

    static hxWidgetFactory& Global();

    // The first registration of a name wins.
    void Register(std::string_view className, CreateFunction create);

    template <class Widget>
    void Register(std::string_view className)
    {
        Register(className,
                 [](const hxWidgetDesc& desc) -> std::unique_ptr<hxWidget> { return std::make_unique<Widget>(desc); });
    }

    // Null for an unknown class.
    std::unique_ptr<hxWidget> Create(const hxWidgetDesc& desc) const;

    // In name order.
    std::vector<std::string> GetClassNames() const;

private:
    std::map<std::string, CreateFunction, std::less<>> m_Classes;
};
