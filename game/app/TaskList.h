// The journal's tasks, by id, in the order in which they came.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

class TTaskList {
public:
    // Holds a place in the journal until the next real task comes.
    static constexpr std::string_view kEmptyTask = "task_empty";

    // True when a real task has been added.
    bool Add(std::string_view id);
    bool Has(std::string_view id) const;
    const std::vector<std::string>& GetAll() const { return m_vTasks; }
    void Clear() { m_vTasks.clear(); }

    void WriteState(TiXmlElement& parent) const;
    void ReadState(const TiXmlElement& parent);

private:
    std::vector<std::string> m_vTasks;
};
