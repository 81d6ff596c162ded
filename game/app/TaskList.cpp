/*
 * Keeps the journal's ids free of duplicates and copies them to and from a "Journal" element.
 * Reading goes through Add, so a loaded list obeys the same rules as one built in play.
 */
#include "game/app/TaskList.h"

#include "engine/hxXml.h"

#include <tinyxml.h>

#include <algorithm>

bool TTaskList::Add(std::string_view id)
{
    if (Has(id))
        return false;

    // Has lets in one placeholder at most, so one search is enough. With [a, task_empty], adding b
    // gives [a, b].
    if (const auto empty = std::find(m_vTasks.begin(), m_vTasks.end(), kEmptyTask); empty != m_vTasks.end()) {
        std::iter_swap(empty, m_vTasks.end() - 1);
        m_vTasks.pop_back();
    }
    m_vTasks.emplace_back(id);
    // The placeholder is stored as well, but does not count as a real task.
    return id != kEmptyTask;
}

bool TTaskList::Has(std::string_view id) const
{
    return std::find(m_vTasks.begin(), m_vTasks.end(), id) != m_vTasks.end();
}

void TTaskList::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& journal = hxXmlAddChildElement(parent, "Journal");
    journal.SetAttribute("version", 1);
    for (const std::string& id : m_vTasks)
        hxXmlAddChildElement(journal, "Task").SetAttribute("id", id.c_str());
}

void TTaskList::ReadState(const TiXmlElement& parent)
{
    const TiXmlElement* journal = parent.FirstChildElement("Journal");
    // Without a journal element the present list is kept.
    if (!journal)
        return;

    Clear();
    for (const TiXmlElement* task = journal->FirstChildElement("Task"); task; task = task->NextSiblingElement("Task")) {
        if (const char* id = task->Attribute("id"))
            Add(id);
    }
}
