// Filters what goes into an EditWidget, and hears Enter and clicks.
#pragma once

#include <string>

namespace Fw {

class EditListener {
public:
    virtual ~EditListener() = default;

    // Enter was pressed.
    virtual void EditWidgetText(int /*id*/, const std::string& /*text*/) {}
    virtual bool AllowKey(int /*id*/, int /*key*/) { return true; }
    // Asked for typed and for pasted characters.
    virtual bool AllowChar(int /*id*/, char) { return true; }
    // Asked after every key; false takes the key back.
    virtual bool AllowText(int /*id*/, const std::string& /*text*/) { return true; }
    virtual void EditClicked() {}
};

} // namespace Fw
