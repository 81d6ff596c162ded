// Owns the application's open dialogs, by id, and puts them into the widget tree and takes them out again.
#pragma once

#include <memory>
#include <vector>

namespace Fw {

class AppBase;
class Dialog;

class DialogRegistry {
public:
    explicit DialogRegistry(AppBase& app);
    ~DialogRegistry();

    // Replaces any dialog of that id. One that has no size yet is placed in the upper middle of the screen.
    void Add(int id, std::unique_ptr<Dialog> dialog);
    bool Kill(int id, bool removeWidget, bool deleteWidget);
    void DeleteAll();

    Dialog* Find(int id) const;
    int GetCount() const { return int(m_vOpen.size()); }

private:
    struct Entry {
        int id;
        std::unique_ptr<Dialog> dialog;
    };

    AppBase& m_App;
    std::vector<Entry> m_vOpen; // oldest first
};

} // namespace Fw
