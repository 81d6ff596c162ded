// A scene's saved state as its element of the saved game: attributes for the fields, children for the animations.
#pragma once

#include "scenes/common/SavedState.h"

// Writes each listed field to the element and leaves the scene's own values as they are. It keeps
// only a reference, so the element must outlive it.
class TSavedStateWriter final : public TSavedState {
public:
    explicit TSavedStateWriter(TiXmlElement& element)
        : m_Element(element)
    {
    }

private:
    void Number(const char* name, int& value) override;
    void Real(const char* name, float& value, bool withFraction) override;
    void Text(const char* name, std::string& value) override;
    void Playback(std::string_view name, TAnimationRef animation, hxAction onEnd) override;

    TiXmlElement& m_Element;
};

// Overwrites each listed field with what the element holds, so a scene's ListSaved changes the
// scene when it is given this one.
class TSavedStateReader final : public TSavedState {
public:
    TSavedStateReader(const TiXmlElement& element, bool fieldsOnly)
        : m_Element(element)
        , m_bFieldsOnly(fieldsOnly)
    {
    }

    bool IsReading() const override { return true; }
    // Lets ListSaved tell an absent attribute from a stored 0.
    bool Contains(const std::string& name) const override;

private:
    void Number(const char* name, int& value) override;
    void Real(const char* name, float& value, bool withFraction) override;
    void Text(const char* name, std::string& value) override;
    void Playback(std::string_view name, TAnimationRef animation, hxAction onEnd) override;

    const TiXmlElement& m_Element;
    // If set, Playback does nothing and just the attributes are read.
    bool m_bFieldsOnly;
};
