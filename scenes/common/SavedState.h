// What a scene lists its saved state to. The same list is walked to write the state, to read it back and to look a
// field up, so the three cannot drift apart.
#pragma once

#include "scenes/common/SceneAnimation.h"

class TokenBoard;

class TSavedState {
public:
    virtual ~TSavedState() = default;

    // Whether the fields are being given new values, which may be anything: check what is used as an index. An
    // attribute that is absent reads as 0, false or "". No widget need exist meanwhile.
    virtual bool IsReading() const { return false; }
    // Whether the state that is being read has this attribute.
    virtual bool Contains(const std::string& /*name*/) const { return false; }

    void Field(const std::string& name, bool& value);
    void Field(const std::string& name, int& value) { Number(name.c_str(), value); }
    // The fraction is dropped on writing.
    void Field(const std::string& name, float& value) { Real(name.c_str(), value, false); }
    void FieldWithFraction(const std::string& name, float& value) { Real(name.c_str(), value, true); }
    void Field(const std::string& name, std::string& value) { Text(name.c_str(), value); }
    // One attribute for each element, named by the prefix and a number.
    template <class Values>
    void Fields(const std::string& prefix, Values& values, int firstNumber = 0)
    {
        for (auto& value : values)
            Field(prefix + std::to_string(firstNumber++), value);
    }
    // The same for the cells of a board. A damaged one is read as the start arrangement.
    void Board(const std::string& prefix, TokenBoard& board, int firstNumber = 0);

    // Each under the name of its file, without folder and extension.
    template <class... Kinds>
    void Animations(const Kinds&... animations)
    {
        (Animation({}, animations), ...);
    }
    void Animation(std::string_view name, TAnimationRef animation) { Playback(name, animation, {}); }
    void Animation(std::string_view name, const TSceneAnimation& animation);

protected:
    virtual void Number(const char* name, int& value) = 0;
    virtual void Real(const char* /*name*/, float& /*value*/, bool /*withFraction*/) {}
    virtual void Text(const char* /*name*/, std::string& /*value*/) {}
    // An empty name stands for that of the file.
    virtual void Playback(std::string_view /*name*/, TAnimationRef /*animation*/, hxAction /*onEnd*/) {}
};
